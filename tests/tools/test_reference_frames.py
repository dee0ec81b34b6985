#!/usr/bin/env python3
"""Hand-derived checks of reference_frames.py, and of the stored golden files.

Run: python3 tests/tools/test_reference_frames.py
"""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import reference_frames as rf  # noqa: E402

GOLDEN = os.path.normpath(os.path.join(HERE, "..", "link", "golden"))


def curve(points):
    c = rf.Curve()
    c.points = [(rf.f32(r), rf.f32(a)) for r, a in points]
    c.count = len(points)
    return c


class Numbers(unittest.TestCase):
    def test_half_constant(self):
        self.assertEqual(rf.HALF, 0.49999991059303284)

    def test_c_division_truncates_toward_zero(self):
        self.assertEqual(rf.c_div(-50, 100), 0)
        self.assertEqual(rf.c_div(-150, 100), -1)
        self.assertEqual(rf.c_div(12700, 100), 127)


class Evaluate(unittest.TestCase):
    def test_correction_example(self):
        c = curve([(0, 0), (8000, 2), (16000, 2.5)])
        self.assertEqual(rf.evaluate(c, 4000), 1.0)
        self.assertEqual(rf.evaluate(c, 8000), 2.0)
        self.assertEqual(rf.evaluate(c, 12000), 2.25)

    def test_point_on_table_rpm_gives_its_advance(self):
        c = curve([(0, 5), (2000, 12.5), (16000, 25.5)])
        self.assertEqual(rf.evaluate(c, 2000), rf.f32(12.5))

    def test_outside_the_points_holds_the_end_points(self):
        c = curve([(1000, 12), (5000, 20), (15000, 25)])
        self.assertEqual(rf.evaluate(c, 550), 12.0)
        self.assertEqual(rf.evaluate(c, 16000), 25.0)

    def test_result_is_a_32_bit_float(self):
        c = curve([(0, 0.07), (1234, 3.21)])
        v = rf.evaluate(c, 550)
        self.assertEqual(v, rf.f32(v))


class Registers(unittest.TestCase):
    def project(self, tooth, offset, points, correction=((0, 0), (16000, 0))):
        p = rf.Project()
        p.tooth_angle = rf.f32(tooth)
        p.offset_angle = rf.f32(offset)
        p.curves[0] = curve(points)
        p.correction = curve(list(correction))
        return p

    def test_table_hand_example(self):
        # (5000 - 1000) * 1041.6666666 / 550 = 7575.76 -> 7576
        p = self.project(50, 0, [(0, 10), (16000, 10)])
        self.assertEqual(rf.table_value(p, 0, 550), 7576)
        self.assertEqual(rf.table_value(p, 0, 600), 6944)
        self.assertEqual(rf.table_value(p, 0, 16000), 260)

    def test_table_clamps(self):
        p = self.project(25, -2, [(0, -65), (16000, 45)])
        self.assertEqual(rf.table_value(p, 0, 550), 16383)
        q = self.project(25, 0, [(0, 40), (16000, 40)])
        self.assertEqual(rf.table_value(q, 0, 8000), 0)

    def test_top_advance_is_truncated_in_double(self):
        # 10.15f * 100 + 0.7f * 100 + 0.5 * 100 = 1134.99995...
        p = self.project(27.3, 0.7, [(0, 0), (16000, 10.15)],
                         [(0, 0), (16000, 0.5)])
        self.assertEqual(rf.advance_at_top(p, 0), 1134)
        neg = self.project(35, -2, [(0, 0), (16000, 0)], [(0, 0), (16000, 0.5)])
        self.assertEqual(rf.advance_at_top(neg, 0), 0)

    def test_tooth_register_uses_the_32_bit_tooth(self):
        self.assertEqual(int(rf.f32(27.3) * 100.0), 2729)
        self.assertEqual(int(rf.f32(42.5) * 100.0), 4250)

    def test_limiter_codes(self):
        self.assertEqual(rf.limiter_code("3300"), 0)
        self.assertEqual(rf.limiter_code("3250"), 0)
        self.assertEqual(rf.limiter_code("8050"), 47)
        self.assertEqual(rf.limiter_code("15900"), 126)
        self.assertEqual(rf.limiter_code("16000"), 127)
        for word in ("none", "geen", "Kein", "Non", "Nessuno"):
            self.assertEqual(rf.limiter_code(word), 127)

    def test_jet_values(self):
        self.assertEqual(rf.jet_value(540, True), 0)
        self.assertEqual(rf.jet_value(3025, True), 49)
        self.assertEqual(rf.jet_value(3025, False), 0)

    def test_raw_third_table(self):
        p = rf.Project()
        p.curves[2] = curve([(0, -1.03), (2000, 0), (5000, 12.34)])
        self.assertEqual(rf.raw_table_value(p, 2, 550), -37)
        self.assertEqual(rf.raw_table_value(p, 2, 1950), -1)
        self.assertEqual(rf.raw_table_value(p, 2, 5000), 617)


class Golden(unittest.TestCase):
    def test_stored_files_are_current(self):
        cases = sorted(d for d in os.listdir(GOLDEN)
                       if os.path.isfile(os.path.join(GOLDEN, d, "unit.txt")))
        self.assertGreaterEqual(len(cases), 20)
        for name in cases:
            folder = os.path.join(GOLDEN, name)
            with open(os.path.join(folder, "expected.txt"), encoding="ascii",
                      newline="") as fh:
                self.assertEqual(fh.read(), rf.expected_text(folder), name)

    def test_frame_counts(self):
        def lines(name):
            with open(os.path.join(GOLDEN, name, "expected.txt")) as fh:
                return fh.read().splitlines()
        # status + resync + commands
        self.assertEqual(len(lines("01_one_curve_flat_engine")), 2 + 333)
        self.assertEqual(len(lines("03_six_curves_both_jets_window_b")), 2 + 1887)
        self.assertEqual(len(lines("14_engine190_usb_three_tables")), 2 + 953)
        self.assertEqual(len(lines("15_engine190_serial_not_special")), 2 + 1883)
        self.assertEqual(lines("01_one_curve_flat_engine")[25], "#s 120 7576;")


if __name__ == "__main__":
    unittest.main()
