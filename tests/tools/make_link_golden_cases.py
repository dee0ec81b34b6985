#!/usr/bin/env python3
"""Writes the input files of the send-session golden cases.

Each case folder under tests/link/golden/ gets catalogue.txt, Corrections/
(when its engine names a correction file), project.tbp and unit.txt; then
reference_frames.py computes expected.txt.  Project files are written the way
"Save Project" writes them (CR LF); the few hand-edited lines are marked in
the case table below.

Usage: make_link_golden_cases.py [GOLDEN_DIR]   write the cases, then expected.txt
       make_link_golden_cases.py --table         print the case table (Markdown)
"""

import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_GOLDEN = os.path.normpath(os.path.join(HERE, "..", "link", "golden"))

# Shared catalogue: LF line ends, 14 fields, not sorted; motor 150 twice (the
# later line wins); motor 250 has tooth angle 0 (never applied or named).
CATALOGUE = """\
310;Valmora;Corsa 300;27.3;valmora-wave.cor;0;0.7;3;2000;0;0;-;-;-
150;Valmora;Old 150;35;none;0;0;0;1000;0;0;old;-;-
140;Kestrel;Falcon 250;42.5;kestrel-rise.cor;1;1.5;1;2400;1;0;-;-;-
355;Brisa;Lago 500;50;none;0;0;0;1000;0;1;-;-;-
190;Brisa;Tri-Map 450;62;kestrel-rise.cor;1;0;11;3200;1;1;r2;-;-
120;Kestrel;Hawk 125;35;none;0;0;0;1200;0;0;-;-;-
230;Tarnok;Ridge 400;25;kestrel-rise.cor;2;-2;12;4500;2;2;-;-;-
275;Tarnok;Dune 350;62;none;1.9;1.5;10;3900;1;2;-;-;-
250;Valmora;Retired 250;0;none;0;0;0;1000;0;0;old;-;-
260;Kestrel;Eagle 600;42.5;valmora-wave.cor;1;0;13;2800;1;0;-;-;-
150;Valmora;Strada 150;62;valmora-wave.cor;2;-2;3;3100;0;1;-;-;-
"""

CORRECTIONS = {
    "kestrel-rise.cor": "count = 3\n0 0\n8000 2\n16000 2.5\n",
    "valmora-wave.cor": "count = 5\n0 -1.5\n3000 -0.5\n7000 0.75\n12000 1.25\n16000 0.5\n",
}
ENGINE_CORRECTION = {310: "valmora-wave.cor", 150: "valmora-wave.cor",
                     140: "kestrel-rise.cor", 190: "kestrel-rise.cor",
                     230: "kestrel-rise.cor", 260: "valmora-wave.cor"}

FLAT = [(0, 0), (16000, 0)]


def save_project(motornr, curves, curve_count=None, valve_control=0,
                 jets_available=None, gearing=0, gear_time=0, spark=0,
                 v=(0, 0, 0, 0), w=(0, 0, 0, 0), valve_line=None, v_lines=None):
    """Project file text as "Save Project" writes it.

    curves: list of (points, label); only the first curve_count are written.
    valve_line / v_lines: hand-edited replacements of those lines.
    """
    if curve_count is None:
        curve_count = len(curves)
    if jets_available is None:
        jets_available = valve_control != 0
    out = "motornr = %d\n" % motornr
    out += "curve_count = %d\n" % curve_count
    written_vc = valve_control | (1 if jets_available else 0)
    out += "valve_control = %d\n" % (written_vc if valve_line is None else valve_line)
    out += "gearing = %d\n" % gearing
    out += "gear_time = %d\n" % gear_time
    out += "spark = %d\n" % spark
    vv = v if valve_control & 1 else (0, 0, 0, 0)
    if v_lines is not None:
        vv = v_lines
    out += "v1 = %d\nv2 = %d\nv3 = %d\nv4 = %d" % tuple(vv)
    if valve_control & 2:
        out += "\nw1 = %d\nw2 = %d\nw3 = %d\nw4 = %d" % tuple(w)
    out += "\n\n"
    for k in range(curve_count):
        points, label = curves[k]
        if label == "16000":
            label = "none"
        out += "active = curve%d\n" % (k + 1)
        out += "count = %d %s\n" % (len(points), label)
        for rpm, adv in points:
            out += "%d %.2f\n" % (int(rpm), adv)
        out += "\n"
    return out.replace("\n", "\r\n")


# --------------------------------------------------------------- curves

C_FLAT10 = [(0, 10), (16000, 10)]
C_RISE = [(0, 5), (550, 8), (2000, 12.5), (2525, 14), (6000, 30), (9000, 32.25),
          (12000, 28), (16000, 25.5)]
C_NEG = [(0, -3), (1000, -1.25), (4050, 10), (10000, 20), (16000, 18.75)]
C_SIX = [
    [(0, 8), (1500, 8), (3000, 18.5), (7000, 34), (11000, 36), (16000, 30)],
    [(0, 0), (600, 2.5), (2050, 15.75), (8000, 28), (16000, 22.25)],
    [(0, -5), (800, -5), (4000, 12), (12000, 40), (16000, 44.5)],
    [(0, 12), (5000, 12), (5000, 20), (16000, 20)],
    [(0, 3.33), (3333, 6.67), (6666, 9.99), (9999, 13.33), (16000, 16.67)],
    [(0, 20), (16000, 5)],
]
C_SHIFT = [
    [(0, 6), (1000, 6), (3500, 20), (9000, 36), (16000, 32)],
    [(0, 4), (2000, 10.5), (8000, 30.25), (16000, 28)],
]
C_CLAMP = [(0, -65), (600, -65), (3000, 0), (7000, 40), (16000, 45)]
C_OPEN_ENDS = [(1000, 12), (5000, 20), (15000, 25)]
C_PRECISE = [
    [(0, 0.07), (1234, 3.21), (4321, 10.15), (8765, 18.99), (16000, 10.15)],
    [(0, -0.35), (2500, 4.44), (7777, 12.12), (16000, 9.87)],
]
C_190 = [
    [(0, 10), (2000, 14), (6000, 32), (16000, 35)],
    [(0, 8), (3000, 18), (16000, 30)],
    [(0, -1.03), (2000, 0), (5000, 12.34), (9000, 45.67), (16000, 60)],
]


def curves(*pairs):
    return list(pairs)


CASES = []


def case(name, covers, motornr, project, unit, usb=False):
    CASES.append((name, covers, motornr, project, unit, usb))


# 1 curve, flat engine, hand-checkable first table entry.
case("01_one_curve_flat_engine",
     "1 curve, tooth 50, offset 0, correction none, flat 10 deg; 6-curve unit, "
     "0 jet outputs; only curve 1's table; 114-119 for all six curves",
     355, save_project(355, curves((C_FLAT10, "none"))),
     "355,6,0,1000,5000")

case("02_two_curves_jet1_extended",
     "2 curves, tooth 42.5, offset 1.5, correction 0/8000 2/16000 2.5; points on "
     "table rpms, negative advances; jet 1 window A with 540 rpm (->0) and 3025; "
     "limiters 3300 and 15900; extended 2-curve unit with 1 jet output",
     140, save_project(140, curves((C_RISE, "3300"), (C_NEG, "15900")),
                       valve_control=1, v=(540, 3025, 0, 0)),
     "140,12,1,2400,4250")

case("03_six_curves_both_jets_window_b",
     "6 curves, duplicate catalogue motor (later line wins: tooth 62, offset -2, "
     "variant 2), 5-point correction; both jets with window B; 2-output unit "
     "(2000-2003 written); limiters 8050, geen, 15900, Kein, Non, Nessuno; "
     "a vertical step in curve 4",
     150, save_project(150, curves((C_SIX[0], "8050"), (C_SIX[1], "geen"),
                                   (C_SIX[2], "15900"), (C_SIX[3], "Kein"),
                                   (C_SIX[4], "Non"), (C_SIX[5], "Nessuno")),
                       valve_control=3, v=(2000, 4000, 8000, 9500),
                       w=(3050, 5000, 11000, 14975)),
     "150,16,2,3100,6200")

case("04_jet2_only_two_outputs",
     "jet 2 only as the program saves it (valve_control 3, v1-v4 0); 2-output "
     "non-extended unit: 106-109 = 0, 2000-2003 from w",
     150, save_project(150, curves((C_RISE, "none"), (C_NEG, "none")),
                       valve_control=2, jets_available=True,
                       w=(4000, 7000, 0, 0)),
     "150,2,2,3100,6200")

case("05_jet2_bit_only_hand_edited",
     "hand-edited valve_control 2 with v1-v4 set: jet 1 bit clear so 106-109 "
     "= 0; 2000-2003 from w; 1 curve on a 6-curve unit",
     150, save_project(150, curves((C_RISE, "none")),
                       valve_control=2, valve_line=2, v_lines=(3000, 5000, 8000, 9000),
                       w=(6000, 6550, 12000, 15500)),
     "150,6,2,3100,6200")

case("06_jet1_only_two_outputs_shift_input_off",
     "jet 1 windows A and B, jet 2 off on a 2-output unit (2000-2003 written "
     "as 0); unit with shift input, not extended, shift delay off: 110 = variant",
     140, save_project(140, curves((C_NEG, "none")),
                       valve_control=1, v=(1000, 2000, 12000, 16000)),
     "140,1,12,2400,4250")

case("07_shift_make_retarded_extended",
     "shift delay make + retarded, gear_time 400 on an extended unit with shift "
     "input: 105 = 2+10+100, 110 = 1+4000 (no lowering); variant 1.9 -> 1; "
     "limiter labels 3300/none",
     275, save_project(275, curves((C_SHIFT[0], "3300"), (C_SHIFT[1], "none")),
                       gearing=1, gear_time=400, spark=1),
     "275,12,10,3900,6200")

case("08_shift_break_no_spark_not_extended_400ms",
     "shift delay break + no spark, gear_time 400 on a non-extended unit with "
     "shift input: 105 = curve count only, gear_time lowered to 250 -> 110 = 2501",
     275, save_project(275, curves((C_SHIFT[0], "12000"), (C_SHIFT[1], "4400")),
                       gearing=2, gear_time=400, spark=0),
     "275,2,10,3900,6200")

case("09_six_curves_shift_break_retarded_1000ms",
     "6 curves, both jets, shift delay break + retarded, gear_time 1000 on an "
     "extended 2-output unit with shift input: 105 = 126, 110 = 10001",
     260, save_project(260, curves(*[(c, "none") for c in C_SIX]),
                       valve_control=3, v=(3000, 6000, 0, 0),
                       w=(4000, 4050, 9000, 16000),
                       gearing=2, gear_time=1000, spark=1),
     "260,16,12,2800,4250")

case("10_shift_off_spark_set_extended",
     "shift delay off but spark 'retarded' kept, extended unit with shift input "
     "and 1 output: 105 = 1 + 100; 110 = variant",
     140, save_project(140, curves((C_RISE, "none")),
                       valve_control=1, v=(3000, 6000, 0, 0), spark=1),
     "140,11,11,2400,4250")

case("11_tooth25_clamps_jet2_shift",
     "tooth 25, offset -2: low rpm / negative advance clamps to 16383, large "
     "advance clamps to 0; hand-edited limiter label 16000; limiter mode 2; "
     "jet 2 + shift make, gear_time 50, extended 2-output unit",
     230, save_project(230, curves((C_CLAMP, "3350"), ([(0, 26), (16000, 26)], "none")),
                       valve_control=2, jets_available=True,
                       w=(6000, 9000, 0, 0), gearing=1, gear_time=50)
     .replace("count = 2 none", "count = 2 16000"),
     "230,12,12,4500,2500")

case("12_open_curve_ends_unit_motor_0",
     "curve starting at 1000 rpm and ending at 15000 rpm (end points held); "
     "tooth 35, flat engine; unit reports motor 0 (accepted) and 1 curve",
     120, save_project(120, curves((C_OPEN_ENDS, "3250")), curve_count=1),
     "0,1,0,1000,3500")

case("13_float_precision_tooth_27_3",
     "tooth 27.3 (104 = 2729), offset 0.7, 5-point correction, 2-decimal "
     "advances (114 truncation), both jets on a 2-output unit",
     310, save_project(310, curves((C_PRECISE[0], "9900"), (C_PRECISE[1], "Nessuno")),
                       valve_control=3, v=(2222, 3333, 4444, 5555),
                       w=(7777, 8888, 0, 0)),
     "310,2,2,2000,2730")

PROJ_190 = save_project(190, curves((C_190[0], "9000"), (C_190[1], "none"),
                                    (C_190[2], "none"), (FLAT, "none"),
                                    (FLAT, "none"), (FLAT, "none")),
                        valve_control=1, v=(3000, 6000, 0, 0),
                        gearing=1, gear_time=120, spark=1)

case("14_engine190_usb_three_tables",
     "engine 190 over USB: 957 steps, third table raw (advance x 50, "
     "negative values truncated toward zero), first two converted",
     190, PROJ_190, "190,16,11,3200,6200", usb=True)

case("15_engine190_serial_not_special",
     "same engine-190 project over the serial line: 1887 steps, all six tables "
     "converted as usual",
     190, PROJ_190, "190,16,11,3200,6200")

case("16_refuse_wrong_engine_known",
     "unit reports motor 120 (in the catalogue): wrong-engine message with its names",
     140, save_project(140, curves((C_RISE, "none")), valve_control=1,
                       v=(3000, 6000, 0, 0)),
     "120,11,11,1200,3500")

case("17_refuse_wrong_engine_unknown",
     "unit reports motor 399 (not in the catalogue): names empty",
     140, save_project(140, curves((C_RISE, "none")), curve_count=1),
     "399,6,2,1000,3500")

case("18_refuse_wrong_engine_tooth0",
     "unit reports motor 250, listed with tooth angle 0: names empty",
     355, save_project(355, curves((C_FLAT10, "none"))),
     "250,6,2,1000,3500")

case("19_refuse_fewer_curves",
     "6-curve project on an extended 2-curve unit (101 = 12): curves message "
     "with 2 and 6",
     150, save_project(150, curves(*[(c, "none") for c in C_SIX]),
                       valve_control=3, v=(2000, 4000, 0, 0), w=(3050, 5000, 0, 0)),
     "150,12,2,3100,6200")

case("20_refuse_jet2_on_one_output",
     "hand-edited valve_control 2 (jet 2 only) on a 1-output unit: power-jet message",
     150, save_project(150, curves((C_RISE, "none")),
                       valve_control=2, valve_line=2, w=(4000, 7000, 0, 0)),
     "150,6,1,3100,6200")

case("21_refuse_jet1_on_no_output",
     "jet 1 project on a unit without power-jet outputs: message with 0 and 1",
     140, save_project(140, curves((C_RISE, "none"), (C_NEG, "none")),
                       valve_control=1, v=(3000, 6000, 0, 0)),
     "140,2,0,2400,4250")

case("22_refuse_shift_without_input",
     "shift delay make on a unit without shift input (102 = 1): shift message only",
     275, save_project(275, curves((C_SHIFT[0], "none"), (C_SHIFT[1], "none")),
                       gearing=1, gear_time=100),
     "275,12,1,3900,6200")

case("23_refuse_jets_and_shift",
     "both jets (valve_control 3) and shift delay break on a 1-output unit "
     "without shift input: power-jet message (1, 2) then shift message",
     260, save_project(260, curves(*[(c, "none") for c in C_SIX]),
                       valve_control=3, v=(3000, 6000, 0, 0), w=(4000, 8000, 0, 0),
                       gearing=2, gear_time=300, spark=1),
     "260,16,1,2800,4250")

case("24_usb_ordinary_engine_two_curves",
     "an ordinary engine over USB: same frames as the serial line (647 steps)",
     140, save_project(140, curves((C_RISE, "3300"), (C_NEG, "15900")),
                       valve_control=1, v=(540, 3025, 0, 0)),
     "140,12,1,2400,4250", usb=True)


def write_case(root, name, covers, motornr, project, unit, usb):
    folder = os.path.join(root, name)
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    with open(os.path.join(folder, "catalogue.txt"), "w", encoding="latin-1",
              newline="\n") as fh:
        fh.write(CATALOGUE)
    cor = ENGINE_CORRECTION.get(motornr)
    if cor:
        os.makedirs(os.path.join(folder, "Corrections"))
        with open(os.path.join(folder, "Corrections", cor), "w", encoding="ascii",
                  newline="\r\n") as fh:
            fh.write(CORRECTIONS[cor])
    with open(os.path.join(folder, "project.tbp"), "w", encoding="latin-1",
              newline="") as fh:
        fh.write(project)
    with open(os.path.join(folder, "unit.txt"), "w", encoding="ascii",
              newline="\n") as fh:
        fh.write(unit + "\n" + ("usb\n" if usb else ""))


def case_table():
    """Markdown rows "| folder | what it covers |" for the golden README."""
    return "\n".join("| `%s` | %s |" % (c[0], c[1]) for c in CASES)


def main(argv):
    if len(argv) > 1 and argv[1] == "--table":
        print(case_table())
        return 0
    root = argv[1] if len(argv) > 1 else DEFAULT_GOLDEN
    os.makedirs(root, exist_ok=True)
    for c in CASES:
        write_case(root, *c)
    ref = os.path.join(HERE, "reference_frames.py")
    return subprocess.call([sys.executable, ref, "--all", root])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
