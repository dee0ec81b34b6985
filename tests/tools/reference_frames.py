#!/usr/bin/env python3
"""Reference for the command frames of a send session.

Independent re-computation of every frame the send dialog writes to the
ignition unit for one project, used to check the C++ send code bit for bit.

Usage:
    reference_frames.py CASE_DIR [CASE_DIR ...]   write CASE_DIR/expected.txt
    reference_frames.py --check CASE_DIR [...]    compare with the stored file
    reference_frames.py --all GOLDEN_DIR          every sub-folder holding a unit.txt

A case folder holds:
    catalogue.txt   plain engine catalogue, ';'-separated, 14 fields a line
    Corrections/    correction files named by the catalogue (optional)
    project.tbp     project file as the program saves it
    unit.txt        "MOTOR,CURVES,JETS,DIGITAL,TOOTH" = the raw values the unit
                    answers for registers 100..104; optional 2nd line "usb"

expected.txt (LF line ends, ASCII):
    line 1   exit status: 0 the run ran to its end, 1 the unit refused it
    then     every frame written, one a line, exactly as sent: first "#;"
             (resync), then one command per step
    refused  after the frames: "MESSAGE:" and each refusal message (English)
             on its own line, a line feed inside a message written as the
             two characters backslash and n

The reference models a freshly started program in English (no standard
options file) that opens project.tbp and presses "Send Data".

Standard library only.
"""

import os
import re
import struct
import sys


def f32(x):
    """Round a double to the nearest 32-bit float and widen it back."""
    return struct.unpack('f', struct.pack('f', x))[0]


HALF = f32(0.4999999)          # 0.49999991059303284
TABLE_BASE_RPM = 550
MAX_RPM = 16000
NONE_WORDS = ("none", "geen", "Kein", "Non", "Nessuno")  # en, nl, de, fr, it
NONE_WORD = "none"             # English, the language of the reference

MSG_WRONG_ENGINE_1 = "You are trying to program your unit as a"
MSG_WRONG_ENGINE_2 = "\nYour unit only supports"
MSG_CURVES_1 = "The CDI-unit only allows"
MSG_CURVES_2 = "curves.\n\nYou have selected"
MSG_CURVES_3 = ("curves.\n\nYou can automatically set the settings of the CDI "
                "with the 'Get Settings' button.")
MSG_JETS_1 = "Your CDI-unit allows"
MSG_JETS_2 = "Dorod Oras.\n\nThe project is setup with"
MSG_JETS_3 = ("Dorod Oras.\n\nThe number of Dorod Oras you want to program has "
              "to be equal\nor less than the quantity of Dorod Oras the "
              "ignition accepts.\n\nYou can automatically set the settings of "
              "the CDI with the 'Get Settings' button.")
MSG_NO_SHIFT = ("Your CDI-unit allows no Shift Delay.\n\nThe program settings "
                "must be without Shift Delay.\n\nYou can automatically set the "
                "settings of the CDI with the 'Get Settings' button.")


class ReferenceError(Exception):
    pass


# ---------------------------------------------------------------- numbers

_INT_RE = re.compile(r'[ \t\n\r\f\v]*([+-]?\d+)')
_REAL_RE = re.compile(
    r'[ \t\n\r\f\v]*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)')


def read_int(text):
    """Decimal integer after optional white space (strtol style); None if none."""
    m = _INT_RE.match(text)
    return int(m.group(1)) if m else None


def read_real(text):
    """Decimal real after optional white space (strtod style); None if none."""
    m = _REAL_RE.match(text)
    return float(m.group(1)) if m else None


def c_div(a, b):
    """C integer division: truncates toward zero."""
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


def text_lines(data):
    """Lines of a text file read in text mode: LF or CR LF ends a line."""
    text = data.decode('latin-1')
    lines = text.split('\n')
    if lines and lines[-1] == '':
        lines.pop()
    return [ln[:-1] if ln.endswith('\r') else ln for ln in lines]


# -------------------------------------------------------------- catalogue

class Engine:
    FIELDS = ("motor_nr", "brand", "engine_name", "tooth_angle",
              "correction_name", "program_variant", "offset_angle",
              "option_flags", "digital_start_rpm", "limiter_mode",
              "brand_category", "extra1", "extra2", "extra3")
    INT_FIELDS = {0, 7, 8, 9, 10}
    REAL_FIELDS = {3, 5, 6}

    def __init__(self):
        self.values = [0, "", "", 0.0, "", 0.0, 0.0, 0, 0, 0, 0, "", "", ""]

    def copy(self):
        e = Engine()
        e.values = list(self.values)
        return e

    def __getattr__(self, name):
        try:
            return self.values[Engine.FIELDS.index(name)]
        except ValueError:
            raise AttributeError(name)


def load_catalogue(path):
    """Records in list order (ascending motor number, the later duplicate wins)."""
    with open(path, 'rb') as fh:
        data = fh.read()
    text = data.decode('latin-1')
    raw_lines = text.split('\n')
    if raw_lines and raw_lines[-1] == '':
        raw_lines.pop()                  # the data ended with a line feed
    scratch = Engine()
    records = {}
    for line in raw_lines:
        fields = line.split(';')
        if line == '':
            fields = []
        elif line.endswith(';'):
            fields.pop()                 # no empty field after a final ';'
        for k, field in enumerate(fields[:14]):
            if k in Engine.INT_FIELDS:
                v = read_int(field)
                if v is None:
                    raise ReferenceError("catalogue: unreadable integer %r" % field)
                scratch.values[k] = v
            elif k in Engine.REAL_FIELDS:
                v = read_real(field)
                if v is None:
                    raise ReferenceError("catalogue: unreadable real %r" % field)
                scratch.values[k] = v
            else:
                scratch.values[k] = field
        rec = scratch.copy()
        if rec.motor_nr < 0 or rec.motor_nr == 0:
            continue                     # before or on the list head: never walked
        records[rec.motor_nr] = rec
    return [records[k] for k in sorted(records)]


def admitted(rec):
    return rec.tooth_angle != 0 and rec.brand_category in (0, 1, 2)


# ------------------------------------------------------------- curves

class Curve:
    def __init__(self):
        self.points = [(0.0, 0.0), (f32(MAX_RPM), 0.0)]
        self.count = 2
        self.limiter = NONE_WORD

    def reset_points(self):
        self.points = [(0.0, 0.0), (f32(MAX_RPM), 0.0)]
        self.count = 2

    def set_point(self, index, rpm, advance):
        while len(self.points) <= index:
            self.points.append((0.0, 0.0))
        self.points[index] = (f32(rpm), f32(advance))


def evaluate(curve, rpm):
    """EvaluateCurve: linear interpolation, result rounded to a 32-bit float."""
    c = f32(float(rpm))
    pts = curve.points
    n = curve.count
    if pts[0][0] > c:
        return pts[0][1]                 # below the first point
    i = None
    for idx in range(1, n):
        if pts[idx][0] > c:
            i = idx
            break
    if i is None:
        return pts[n - 1][1]             # at or above the last point
    p_rpm, p_adv = pts[i - 1]
    q_rpm, q_adv = pts[i]
    if q_rpm - p_rpm == 0:
        return p_adv
    return f32(p_adv + (q_adv - p_adv) * (c - p_rpm) / (q_rpm - p_rpm))


def flat_correction():
    return Curve()


def load_correction(case_dir, name):
    """The correction table named by the engine; the flat table on any fault."""
    path = os.path.join(case_dir, "Corrections", name)
    if name == "none" or not os.path.isfile(path):
        return flat_correction(), "none"
    with open(path, 'rb') as fh:
        lines = text_lines(fh.read())
    header = True
    n_expected = None
    pairs = []
    for line in lines:
        if header and line.startswith("count = "):
            n_expected = read_int(line[8:]) or 0
            header = False
            continue
        rpm = read_real(line)
        rpm = 0.0 if rpm is None else rpm
        blank = line.find(' ')
        if blank < 0:
            corr = rpm
        else:
            corr = read_real(line[blank + 1:])
            corr = 0.0 if corr is None else corr
        pairs.append((rpm, corr))
    if n_expected is None or n_expected != len(pairs) or len(pairs) > 500 \
            or len(pairs) == 0:
        return flat_correction(), "none"
    table = Curve()
    table.points = []
    for rpm, corr in pairs:
        table.points.append((f32(rpm), f32(corr)))
    table.count = len(pairs)
    return table, name


# ------------------------------------------------------------- project

class Project:
    def __init__(self):
        # InitialProject without a standard options file, then ClearEngine.
        self.motornr = 0
        self.brand_name = ""
        self.engine_name = " none"
        self.curve_count = 2
        self.power_jet_available = False
        self.jet1_on = 0
        self.jet2_on = 0
        self.valve_control = 0
        self.v = [0, 0, 0, 0]
        self.w = [0, 0, 0, 0]
        self.gearing = 0
        self.gear_time = 0
        self.spark = 0
        self.curves = [Curve() for _ in range(6)]
        self.limiter_mode = 0
        self.special_190 = False
        self.correction = flat_correction()
        self.correction_name = "none"
        self.offset_angle = 0.0
        self.tooth_angle = f32(62.0)
        self.digital_start_rpm = 1000
        self.program_variant = 0

    def apply_engine(self, rec, case_dir):
        self.motornr = rec.motor_nr
        self.engine_name = rec.engine_name
        self.brand_name = rec.brand
        self.correction_name = rec.correction_name
        self.offset_angle = f32(rec.offset_angle)
        self.tooth_angle = f32(rec.tooth_angle)
        self.program_variant = int(rec.program_variant)   # toward zero
        self.digital_start_rpm = rec.digital_start_rpm
        self.valve_control = rec.option_flags
        self.limiter_mode = rec.limiter_mode
        self.special_190 = (self.motornr == 190)
        if self.valve_control >= 10:
            self.valve_control -= 10
            self.gearing = 1
        else:
            self.gearing = 0
        self.power_jet_available = (self.valve_control != 0)
        self.correction, self.correction_name = load_correction(
            case_dir, self.correction_name)
        self.v = [0, 0, 0, 0]
        self.w = [0, 0, 0, 0]
        if self.gearing not in (1, 2):
            self.gear_time = 0


def open_project(path, catalogue, case_dir):
    proj = Project()
    with open(path, 'rb') as fh:
        lines = text_lines(fh.read())
    # Opening: shift delay cleared, all curves reset (labels kept).
    proj.gearing = 0
    proj.gear_time = 0
    for c in proj.curves:
        c.reset_points()
    current = 0
    point_index = 0
    remembered_gear_time = 0

    def number_after(line, key):
        v = read_int(line[len(key):])
        return 0 if v is None else v

    for line in lines:
        if line == '':
            continue
        if line.startswith("valve_control = "):
            n = number_after(line, "valve_control = ")
            proj.valve_control = n
            proj.power_jet_available = (n != 0)
            proj.jet1_on = n & 1
            proj.jet2_on = (n >> 1) & 1
            proj.v = [0, 0, 0, 0]
            proj.w = [0, 0, 0, 0]
        elif line.startswith("curve_count = "):
            proj.curve_count = number_after(line, "curve_count = ")
        elif line.startswith("motornr = "):
            n = number_after(line, "motornr = ")
            proj.motornr = n
            matched = False
            for rec in catalogue:
                if admitted(rec) and rec.motor_nr == n:
                    proj.apply_engine(rec, case_dir)
                    matched = True
            if not matched:
                raise ReferenceError("project: motor number %d is not in the "
                                     "catalogue (unsupported project)" % n)
        elif re.match(r'[vw][1-4] = ', line):
            n = number_after(line, line[:5])
            which = proj.v if line[0] == 'v' else proj.w
            which[int(line[1]) - 1] = n
        elif line.startswith("active = curve"):
            current = number_after(line, "active = curve") - 1
            if not 0 <= current <= 5:
                raise ReferenceError("project: curve number out of range")
        elif line.startswith("count = "):
            curve = proj.curves[current]
            curve.count = number_after(line, "count = ")
            point_index = 0
            b = line.find(' ', 8)
            if b > 8:
                curve.limiter = line[b + 1:].replace('\n', '')
            else:
                curve.limiter = NONE_WORD
        elif line.startswith("gearing = "):
            n = number_after(line, "gearing = ")
            if n in (1, 2):
                proj.gearing = n
            else:
                proj.gear_time = 0
                proj.gearing = 0
        elif line.startswith("gear_time = "):
            remembered_gear_time = number_after(line, "gear_time = ")
        elif line.startswith("spark = "):
            proj.spark = 1 if number_after(line, "spark = ") != 0 else 0
            proj.gear_time = remembered_gear_time
        else:
            rpm = read_real(line)
            rpm = 0.0 if rpm is None else rpm
            blank = line.find(' ')
            if blank < 0:
                adv = rpm
            else:
                adv = read_real(line[blank + 1:])
                adv = 0.0 if adv is None else adv
            if point_index >= 500:
                raise ReferenceError("project: more than 500 points")
            proj.curves[current].set_point(point_index, rpm, adv)
            point_index += 1
    for c in proj.curves:
        if c.count < 1 or c.count > len(c.points):
            raise ReferenceError("project: point count does not match points")
    return proj


# ------------------------------------------------------- register values

def table_value(proj, k, r):
    a = float(proj.tooth_angle) * 100.0
    b = evaluate(proj.curves[k], r) + proj.offset_angle
    c = evaluate(proj.correction, r)
    x = f32((a - (c + b) * 100.0) * (1041.6666666 / r))
    y = f32(x + HALF)
    if y < 0:
        y = 0.0
    if y > 16383:
        y = 16383.0
    return int(y)


def raw_table_value(proj, k, r):
    return int(evaluate(proj.curves[k], r) * 50.0)


def advance_at_top(proj, k):
    v = (evaluate(proj.curves[k], MAX_RPM) * 100.0 + proj.offset_angle * 100.0
         + evaluate(proj.correction, MAX_RPM) * 100.0)
    v = int(v)
    return 0 if v < 0 else v


def limiter_code(label):
    if label in NONE_WORDS:
        return 127
    n = read_int(label)
    return c_div((0 if n is None else n) - 3300, 100)


def jet_value(rpm, on):
    if not on:
        return 0
    v = c_div(rpm - TABLE_BASE_RPM, 50)
    return 0 if v < 0 else v


# ---------------------------------------------------------- send session

def find_engine_names(catalogue, motor_nr):
    for rec in catalogue:
        if rec.motor_nr == motor_nr and admitted(rec):
            return rec.brand, rec.engine_name
    return "", ""


def run_send(proj, catalogue, unit_regs, usb):
    frames = ["#;"]
    messages = []
    total_steps = 1872
    aborted = False
    extended = False
    shift_available = False
    power_jets = 0
    step = 0
    while True:
        if 1 <= step <= 5:
            n = unit_regs[step - 1]
            if step == 1:
                if n != proj.motornr and n != 0:
                    brand, name = find_engine_names(catalogue, n)
                    messages.append(
                        MSG_WRONG_ENGINE_1 + " " + proj.brand_name + " "
                        + proj.engine_name + ".\n" + MSG_WRONG_ENGINE_2 + " "
                        + brand + " " + name + "!")
                    aborted = True
            elif step == 2:
                if n > 10:
                    extended = True
                    n -= 10
                graph_count = n
                if n < proj.curve_count:
                    messages.append(
                        MSG_CURVES_1 + " " + str(graph_count) + " " + MSG_CURVES_2
                        + " " + str(proj.curve_count) + " " + MSG_CURVES_3)
                    aborted = True
                else:
                    total_steps = {1: 337, 2: 647, 6: 1887}.get(proj.curve_count, 1872)
                    if usb and proj.special_190:
                        total_steps = 957
            elif step == 3:
                if n > 9:
                    shift_available = True
                    n -= 10
                power_jets = n
                if power_jets * power_jets < proj.valve_control:
                    messages.append(
                        MSG_JETS_1 + " " + str(power_jets) + " " + MSG_JETS_2 + " "
                        + str(min(proj.valve_control, 2)) + " " + MSG_JETS_3)
                    aborted = True
                if not shift_available and proj.gearing != 0:
                    messages.append(MSG_NO_SHIFT)
                    aborted = True
        if step >= total_steps or aborted:
            break
        frames.append(command_for_step(proj, step, extended, shift_available,
                                       usb))
        step += 1
        if step == 23 and power_jets != 2:
            step = 27
    return (1 if aborted else 0), frames, messages


def command_for_step(proj, step, extended, shift_available, usb):
    if step <= 4:
        return "#l%4d;" % (step + 100)
    if step == 5:
        return "#s 103%5d;" % proj.digital_start_rpm
    if step == 6:
        return "#s 104%5d;" % int(float(proj.tooth_angle) * 100.0)
    if step == 7:
        if extended:
            v = proj.curve_count + 10 * proj.gearing + 100 * proj.spark
        else:
            v = proj.curve_count
        return "#s 105%5d;" % v
    if 8 <= step <= 11:
        return "#s %3d%5d;" % (98 + step,
                               jet_value(proj.v[step - 8], proj.valve_control & 1))
    if step == 12:
        if not extended and proj.gear_time > 250:
            proj.gear_time = 250
        v = proj.program_variant
        if shift_available:
            v += 10 * proj.gear_time
        return "#s 110%5d;" % v
    if 13 <= step <= 15:
        pair = step - 13
        v = (limiter_code(proj.curves[2 * pair].limiter)
             + 128 * limiter_code(proj.curves[2 * pair + 1].limiter))
        return "#s %3d%5d;" % (98 + step, v)
    if 16 <= step <= 21:
        return "#s %3d%5d;" % (98 + step, advance_at_top(proj, step - 16))
    if step == 22:
        return "#s  98%5d;" % proj.limiter_mode
    if 23 <= step <= 26:
        return "#s%4d%5d;" % (2000 + step - 23,
                              jet_value(proj.w[step - 23], proj.valve_control & 2))
    register = step + 93
    k = (register - 120) // 310
    j = (register - 120) % 310
    r = TABLE_BASE_RPM + 50 * j
    if usb and proj.special_190 and k == 2:
        v = raw_table_value(proj, k, r)
    else:
        v = table_value(proj, k, r)
    return "#s%4d%5d;" % (register, v)


# ------------------------------------------------------------------ case

def read_unit(path):
    with open(path, 'r', encoding='ascii') as fh:
        lines = [ln.strip() for ln in fh.read().splitlines()]
    values = [int(x) for x in lines[0].split(',')]
    if len(values) != 5:
        raise ReferenceError("unit.txt: five values expected")
    usb = len(lines) > 1 and lines[1] == "usb"
    return values, usb


def expected_text(case_dir):
    catalogue = load_catalogue(os.path.join(case_dir, "catalogue.txt"))
    proj = open_project(os.path.join(case_dir, "project.tbp"), catalogue, case_dir)
    unit_regs, usb = read_unit(os.path.join(case_dir, "unit.txt"))
    status, frames, messages = run_send(proj, catalogue, unit_regs, usb)
    out = [str(status)] + frames
    if status != 0:
        out.append("MESSAGE:")
        out.extend(m.replace("\n", "\\n") for m in messages)
    return "\n".join(out) + "\n"


def main(argv):
    check = False
    args = argv[1:]
    if args and args[0] == "--check":
        check = True
        args = args[1:]
    if len(args) == 2 and args[0] == "--all":
        root = args[1]
        args = sorted(os.path.join(root, d) for d in os.listdir(root)
                      if os.path.isfile(os.path.join(root, d, "unit.txt")))
    if not args:
        sys.stderr.write(__doc__)
        return 2
    failed = 0
    for case_dir in args:
        try:
            text = expected_text(case_dir)
        except (ReferenceError, OSError, ValueError) as exc:
            sys.stderr.write("%s: %s\n" % (case_dir, exc))
            return 2
        target = os.path.join(case_dir, "expected.txt")
        if check:
            with open(target, 'r', encoding='ascii', newline='') as fh:
                if fh.read() != text:
                    sys.stderr.write("%s: expected.txt differs\n" % case_dir)
                    failed = 1
        else:
            with open(target, 'w', encoding='ascii', newline='\n') as fh:
                fh.write(text)
    return failed


if __name__ == "__main__":
    sys.exit(main(sys.argv))
