#!/usr/bin/env python3
"""The round trip script's reader, comparison and record removal, on small texts."""
import copy
import math
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ccx_roundtrip as rt  # noqa: E402


def frd_text(modes):
    """A .frd of two nodes and, per mode (number, eigenvalue, [(ux, uy, uz) per node]), a DISP
    block; in the layout ccx writes."""
    out = ["    1C", "    2C                             2                                     1",
           " -1         1 0.00000E+00 0.00000E+00 0.00000E+00",
           " -1         2 1.00000E+00 0.00000E+00 0.00000E+00", " -3"]
    for number, eigen, rows in modes:
        out += ["    1PSTEP                         %d           1           1" % number,
                "    1PGK                %.6E" % eigen,
                "    1PHID                         -1",
                "    1PMODE                        %d" % number,
                "  100CL  101 %12.5f           2                     2    %dMODAL      1"
                % (math.sqrt(eigen), number),
                " -4  DISP        4    1",
                " -5  D1          1    2    1    0",
                " -5  ALL         1    2    0    0    1ALL"]
        for node, row in enumerate(rows, 1):
            out.append(" -1%10d" % node + "".join("%12.5E" % v for v in row))
        out.append(" -3")
    out.append("9999")
    return "\n".join(out) + "\n"


def results_of(text, suffix=".frd"):
    with tempfile.NamedTemporaryFile("w", suffix=suffix, delete=False) as handle:
        handle.write(text)
    try:
        results = rt.Results()
        (rt.parse_frd if suffix == ".frd" else rt.parse_dat)(handle.name, results)
        return results
    finally:
        os.unlink(handle.name)


class FrdValues(unittest.TestCase):
    def test_fields_cut_where_numbers_end(self):
        cases = [
            (" 1.00000E+00-2.50000E-01 3.00000E+02", [1.0, -0.25, 300.0]),
            # A three-digit exponent takes the separating blank.
            ("-1.00000E-100-2.00000E+00 3.00000E+00", [-1e-100, -2.0, 3.0]),
            (" 1.00000E+001.00000E-100", [1.0, 1e-100]),
            ("1.00000E-1001.00000E-100", [1e-100, 1e-100]),
            (" 0.00000E+00         nan-1.00000E+00", [0.0, math.nan, -1.0]),
        ]
        for body, expected in cases:
            got = rt.frd_values(body)
            self.assertEqual(len(got), len(expected), body)
            for a, b in zip(got, expected):
                self.assertTrue(a == b or (math.isnan(a) and math.isnan(b)), body)

    def test_a_record_continues_on_minus_two_lines(self):
        text = ("    1PSTEP                         1           1           1\n"
                "  100CL  101 1.000000000           1                     0    1           1\n"
                " -4  ZZS         8    1\n"
                " -1         7" + "".join("%12.5E" % v for v in range(1, 7)) + "\n"
                " -2          " + "%12.5E%12.5E" % (7, 8) + "\n -3\n")
        results = results_of(text)
        values = sorted((k[-1], v) for k, v in results.values.items())
        self.assertEqual([v for _, v in values], [float(i) for i in range(1, 9)])

    def test_a_node_no_element_uses_may_go(self):
        def run(nodes):
            text = ("    2C                             3                                     1\n"
                    " -1         1 0.00000E+00 0.00000E+00 0.00000E+00\n"
                    " -1         2 1.00000E+00 0.00000E+00 0.00000E+00\n"
                    " -1         3 2.00000E+00 0.00000E+00 0.00000E+00\n -3\n"
                    "    3C                             1                                     1\n"
                    " -1         1   11    0    1\n -2         1         2\n -3\n"
                    "    1PSTEP                         1           1           1\n"
                    "  100CL  101 1.000000000           3                     0    1           1\n"
                    " -4  NDTEMP      1    1\n")
            for node in nodes:
                text += " -1%10d 2.00000E+01\n" % node
            return results_of(text + " -3\n")
        deck = run([1, 2, 3])
        self.assertTrue(rt.compare(deck, run([1, 2])).same())
        self.assertEqual(rt.compare(deck, run([1, 3])).lost, 1)

    def test_the_error_estimate_is_not_read(self):
        text = ("    1PSTEP                         1           1           1\n"
                "  100CL  101 1.000000000           1                     0    1           1\n"
                " -4  ERROR       1    1\n -1         1 5.00000E+01\n -3\n")
        self.assertEqual(results_of(text).values, {})


class ModeComparison(unittest.TestCase):
    shapes = [(1, 100.0, [(0.0, 1.0, 0.0), (0.0, 0.5, 0.0)]),
              (2, 400.0, [(1.0, 0.0, 0.0), (0.0, 0.0, 1.0)]),
              (3, 400.0, [(0.0, 0.0, 1.0), (-1.0, 0.0, 0.0)]),
              (4, 900.0, [(0.0, 0.0, 1.0), (0.0, 0.0, 2.0)])]

    def verdict(self, back_shapes):
        return rt.compare(results_of(frd_text(self.shapes)), results_of(frd_text(back_shapes)))

    def test_same_up_to_sign_and_within_a_repeated_eigenvalue(self):
        c, s = math.cos(0.4), math.sin(0.4)
        a, b = self.shapes[1][2], self.shapes[2][2]
        turned = [tuple(c * x + s * y for x, y in zip(p, q)) for p, q in zip(a, b)]
        other = [tuple(-s * x + c * y for x, y in zip(p, q)) for p, q in zip(a, b)]
        flipped = [tuple(-v for v in row) for row in self.shapes[0][2]]
        verdict = self.verdict([(1, 100.0, flipped), (2, 400.0, turned), (3, 400.0, other),
                                self.shapes[3]])
        self.assertTrue(verdict.same(), verdict.text())

    def test_the_last_modes_shapes_are_judged_only_where_they_agree(self):
        # The step's last mode may have partners it did not compute: named, not judged.
        other = self.shapes[:3] + [(4, 900.0, [(0.0, 1.0, 0.0), (0.0, 0.0, 0.0)])]
        verdict = self.verdict(other)
        self.assertTrue(verdict.same(), verdict.text())
        self.assertEqual(verdict.unjudged, ["4"])
        self.assertGreater(self.verdict(self.shapes[:3] + [(4, 900.0, [(0.0, 0.0, 1.0)])]).lost,
                           0)

    def test_a_changed_or_missing_mode_differs(self):
        bent = copy.deepcopy(self.shapes)
        bent[0] = (1, 100.0, [(0.0, 1.0, 0.0), (0.0, 0.6, 0.0)])
        self.assertEqual(self.verdict(bent).differ, 1)
        # A distinct mode of the repeated pair's space, but not of the deck's.
        swapped = copy.deepcopy(self.shapes)
        swapped[2] = (3, 400.0, [(0.0, 1.0, 0.0), (0.0, 0.0, 0.0)])
        self.assertGreater(self.verdict(swapped).differ, 0)
        half = copy.deepcopy(self.shapes)
        half[0] = (1, 100.0, [(0.0, 0.5, 0.0), (0.0, 0.25, 0.0)])  # no sign makes it the same
        self.assertEqual(self.verdict(half).differ, 1)
        self.assertGreater(self.verdict(self.shapes[:2] + self.shapes[3:]).lost, 0)

    def test_modes_pair_by_eigenvalue_not_by_the_number_listed(self):
        # The deck's run lists 500 before 400; the re-export's lists them in order.
        a, b, c = self.shapes[0][2], self.shapes[1][2], self.shapes[3][2]
        deck = results_of(frd_text([(1, 100.0, a), (2, 500.0, b), (3, 400.0, c)]))
        in_order = results_of(frd_text([(1, 100.0, a), (2, 400.0, c), (3, 500.0, b)]))
        verdict = rt.compare(deck, in_order)
        self.assertTrue(verdict.same(), verdict.text())
        # The same numbers with the shapes not swapped with them differ.
        unswapped = results_of(frd_text([(1, 100.0, a), (2, 400.0, b), (3, 500.0, c)]))
        self.assertGreater(rt.compare(deck, unswapped).differ, 0)

    def test_the_tolerance_is_of_the_fields_largest_value(self):
        def static(values):
            text = ("    1PSTEP                         1           1           1\n"
                    "  100CL  101 1.000000000           2                     0    1           1\n"
                    " -4  DISP        4    1\n")
            for node, v in enumerate(values, 1):
                text += " -1%10d%12.5E%12.5E%12.5E\n" % (node, v, 0.0, 0.0)
            return results_of(text + " -3\n")
        deck = static([2.0, 1.0e-3])
        self.assertTrue(rt.compare(deck, static([2.0, 1.0e-3 + 1.9e-5])).same())
        self.assertFalse(rt.compare(deck, static([2.0, 1.0e-3 + 2.1e-5])).same())


    def test_each_step_is_judged_on_its_own_scale(self):
        # Step 1's reactions are small beside step 2's: a difference of 3.7e-4 of step 1's
        # largest is below 1e-5 of the run's largest, and still differs.
        def run(first):
            frd = ""
            dat = ""
            for step, (time, force) in enumerate(((1.0, first), (2.0, 1000.0)), 1):
                frd += ("    1PSTEP                         %d           1           %d\n"
                        "  100CL  101 %12.9f           1                     0    %d           1\n"
                        " -4  DISP        4    1\n"
                        " -1         1%12.5E%12.5E%12.5E\n -3\n" % (step, step, time, step,
                                                                      force, 0.0, 0.0))
                dat += ("\n forces (fx,fy,fz) for set FIX and time  %.7E\n\n"
                        "         1  %.6E  0.000000E+00  0.000000E+00\n" % (time, force))
            results = results_of(frd)
            with tempfile.NamedTemporaryFile("w", suffix=".dat", delete=False) as handle:
                handle.write(dat)
            try:
                rt.parse_dat(handle.name, results)
            finally:
                os.unlink(handle.name)
            rt.assign_dat_steps(results)
            return results
        deck = run(1.0)
        self.assertTrue(rt.compare(deck, run(1.0 + 3.0e-6)).same())
        looked = rt.compare(deck, run(1.0 + 3.7e-4))
        self.assertFalse(looked.same())
        # Both the .frd's displacement and the .dat's force of step 1 differ.
        self.assertEqual(looked.differ, 2, looked.text())
        self.assertAlmostEqual(looked.worst, 3.7e-4, delta=1e-6)


class DatTables(unittest.TestCase):
    dat = """
     E I G E N V A L U E   O U T P U T

 MODE NO    EIGENVALUE                       FREQUENCY
                                     REAL PART            IMAGINARY PART
                           (RAD/TIME)      (CYCLES/TIME     (RAD/TIME)

      1   0.1000000E+03   0.1000000E+02   0.1591549E+01   0.0000000E+00
      2   0.4000000E+03   0.2000000E+02   0.3183099E+01   0.0000000E+00

     P A R T I C I P A T I O N   F A C T O R S

MODE NO.   X-COMPONENT     Y-COMPONENT     Z-COMPONENT     X-ROTATION      Y-ROTATION      Z-ROTATION

      1   0.5000000E+00   0.0000000E+00   0.0000000E+00   0.0000000E+00   0.0000000E+00   0.0000000E+00
      2   %s   0.0000000E+00   0.0000000E+00   0.0000000E+00   0.0000000E+00   0.0000000E+00

                    E I G E N V A L U E    N U M B E R     1

 displacements (vx,vy,vz) for set NALL and time  0.1000000E+01

         1  1.000000E+00  0.000000E+00  0.000000E+00
         2  %s  0.000000E+00  0.000000E+00

                    E I G E N V A L U E    N U M B E R     2

 displacements (vx,vy,vz) for set NALL and time  0.1000000E+01

         1  0.000000E+00  1.000000E+00  0.000000E+00
         2  0.000000E+00  2.000000E+00  0.000000E+00

 displacements (vx,vy,vz) for set NALL and time  0.2000000E+01

         1  3.000000E+00  0.000000E+00  0.000000E+00
"""

    def test_modes_by_sign_and_the_next_steps_output_as_it_stands(self):
        deck = results_of(self.dat % ("0.2500000E+00", " 5.000000E-01"), ".dat")
        self.assertEqual(set(deck.mode.values()), {("dat", 1, "1"), ("dat", 1, "2")})
        # Mode 1 flipped: its participation factor and its section's displacements.
        flip = self.dat.replace("1   0.5000000E+00", "1  -0.5000000E+00")
        flipped = results_of(flip.replace("1  1.000000E+00", "1 -1.000000E+00") %
                             ("0.2500000E+00", "-5.000000E-01"), ".dat")
        self.assertTrue(rt.compare(deck, flipped).same())
        # Flipped in its section but not in its participation factor: one sign for both.
        half = results_of(self.dat.replace("1  1.000000E+00", "1 -1.000000E+00") %
                          ("0.2500000E+00", "-5.000000E-01"), ".dat")
        self.assertFalse(rt.compare(deck, half).same())
        # The static step's table after the last mode keeps its sign.
        later = results_of(self.dat.replace("1  3.000000E+00", "1 -3.000000E+00") %
                           ("0.2500000E+00", " 5.000000E-01"), ".dat")
        self.assertEqual(rt.compare(deck, later).differ, 1)


    def test_the_eigenvalue_tables_rows_follow_their_modes_pairing(self):
        deck = results_of(self.dat % ("0.2500000E+00", " 5.000000E-01"), ".dat")
        # Listed the other way round: mode 1 is 400 with the other's factor and shape.
        swapped = self.dat.replace("      1   0.1000000E+03   0.1000000E+02   0.1591549E+01",
                                   "      1   0.4000000E+03   0.2000000E+02   0.3183099E+01", 1)
        swapped = swapped.replace("      2   0.4000000E+03   0.2000000E+02   0.3183099E+01",
                                  "      2   0.1000000E+03   0.1000000E+02   0.1591549E+01", 1)
        swapped = swapped.replace("      1   0.5000000E+00", "      1   %s", 1)
        swapped = swapped.replace("      2   %s", "      2   0.5000000E+00", 1)
        sections = swapped.split("                    E I G E N V A L U E    N U M B E R     ")
        first, second = sections[1], sections[2]
        later = second[second.index(" displacements", 10):]
        second = second[:second.index(" displacements", 10)]
        swapped = (sections[0] + "                    E I G E N V A L U E    N U M B E R     " +
                   "1" + second[1:] + "                    E I G E N V A L U E    N U M B E R     " +
                   "2" + first[1:] + later)
        back = results_of(swapped % ("0.2500000E+00", " 5.000000E-01"), ".dat")
        verdict = rt.compare(deck, back)
        self.assertTrue(verdict.same(), verdict.text())

    def test_a_table_without_rows_keeps_its_title_to_itself(self):
        table = (" displacements (vx,vy,vz) for set NALL and time  0.2000000E+01\n\n"
                 "         1  1.000000E+00  0.000000E+00  0.000000E+00\n")
        empty = (" contact stress (slave element+face,press,tang1,tang2) for all contact "
                 "elements and time 0.1000000E+01\n\n\n")
        deck = results_of(table, ".dat")
        self.assertTrue(rt.compare(deck, results_of(empty + table, ".dat")).same())

    def test_tables_of_one_heading_pair_by_order_whatever_their_sets_are_called(self):
        def dat(first, second, value):
            return (" forces (fx,fy,fz) for set %s and time  0.1000000E+01\n\n"
                    "         1  %.6E  0.000000E+00  0.000000E+00\n"
                    " forces (fx,fy,fz) for set %s and time  0.1000000E+01\n\n"
                    "         1  2.000000E+00  0.000000E+00  0.000000E+00\n"
                    % (first, value, second))
        deck = results_of(dat("NALL", "FIX", 1.0), ".dat")
        self.assertTrue(rt.compare(deck, results_of(dat("ORVIA_NALL", "FIX", 1.0), ".dat")).same())
        # The first table against the first: a value of it that changed differs.
        self.assertFalse(rt.compare(deck, results_of(dat("NALL", "FIX", 3.0), ".dat")).same())
        self.assertFalse(rt.compare(deck, results_of(dat("FIX", "NALL", 2.0), ".dat")).same())


class RecordRemoval(unittest.TestCase):
    deck = ["*NODE, NSET=ALL\n", "1, 0, 0, 0\n", "2, 1, 0, 0\n",
            "*ELEMENT, TYPE=C3D20,\n", "ELSET=E\n", "1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,\n",
            "11, 12, 13, 14, 15, 16, 17, 18, 19, 20\n", "2, 21, 22\n", "** a comment\n",
            "*STEP, NLGEOM\n", "*STATIC\n", "*CLOAD\n", "2, 1, 1.\n", "*END STEP\n",
            "*STEP\n", "*FREQUENCY, STORAGE=YES, SOLVER=SPOOLES\n", "4\n", "*END STEP\n"]

    def test_what_a_named_line_removes(self):
        cases = [
            ("a data line", [(2, None)], [2]),
            ("a block's last data line, with its keyword line", [(13, None)], [12, 13]),
            ("a data line and the line it goes on to", [(6, None)], [6, 7]),
            ("a keyword block: continuation, data, comments", [(4, None)], [4, 5, 6, 7, 8, 9]),
            ("a step through its *END STEP", [(15, None)], [15, 16, 17, 18]),
            ("a parameter only", [(16, ("parameter", "STORAGE"))], []),
            ("a flag parameter", [(10, ("parameter", "NLGEOM"))], []),
            ("a parameter on a continuation line", [(4, ("parameter", "ELSET"))], []),
            ("fields of a data line", [(13, ("fields", [2]))], []),
            ("a line past the end", [(40, None)], []),
        ]
        changed = {"STORAGE": (16, "*FREQUENCY, SOLVER=SPOOLES\n"), "NLGEOM": (10, "*STEP\n"),
                   "ELSET": (5, "\n"), 2: (13, "2,, 1.\n")}
        for label, marks, gone in cases:
            kept = rt.reduce_lines(self.deck, marks)
            expected = [l for i, l in enumerate(self.deck, 1) if i not in gone]
            part = marks[0][1]
            if part is not None:
                number, text = changed[part[1] if part[0] == "parameter" else part[1][0]]
                expected[number - 1] = text
            self.assertEqual(kept, expected, label)
        self.assertEqual(rt.blank_fields("1, 2, 3, 4\n", [3, 4]), "1, 2\n")
        # *BOUNDARY, OP=NEW acts without data lines: it stays.
        deck = ["*BOUNDARY, OP=NEW\n", "1, 1\n", "*END STEP\n"]
        self.assertEqual(rt.reduce_lines(deck, [(2, None)]), [deck[0], deck[2]])
        # A change of element type holds for every block of the type, the named one or not.
        deck = ["*ELEMENT, TYPE=S8, ELSET=A\n", "1, 1, 2, 3, 4, 5, 6, 7, 8\n",
                "*ELEMENT,ELSET=B, type = s8\n", "2, 1, 2, 3, 4, 5, 6, 7, 8\n",
                "*ELEMENT, TYPE=S8R5\n", "3, 1, 2, 3, 4, 5, 6, 7, 8\n"]
        kept = rt.reduce_lines(deck, [(1, ("retype", "S8", "S8R"))])
        self.assertEqual([kept[0], kept[2], kept[4]], ["*ELEMENT,TYPE=S8R, ELSET=A\n",
                                                       "*ELEMENT,ELSET=B,TYPE=S8R\n",
                                                       "*ELEMENT, TYPE=S8R5\n"])

    def test_set_members_a_fate_names_go_and_the_set_stays(self):
        deck = ["*NSET, NSET=A\n", "1, 2, 3\n", "*NSET, NSET=A\n", "3, 4, 4, B\n",
                "*ELSET, ELSET=E, GENERATE\n", "1, 5, 1\n", "*STEP\n"]
        cases = [
            ("members no record is", [(1, ("members", [2, 9]))], {2: "1, 3\n"}),
            ("a GENERATE range written out", [(5, ("members", [2, 3]))],
             {5: "*ELSET, ELSET=E\n", 6: "1, 4, 5\n"}),
            ("repeated listings, in the block and after an earlier block", [(3, ("repeats",))],
             {4: "4, B\n"}),
        ]
        for label, marks, changed in cases:
            expected = [changed.get(i, line) for i, line in enumerate(deck, 1)]
            self.assertEqual(rt.reduce_lines(deck, marks), expected, label)
        self.assertEqual(rt.fate_part("changed", "repeated members", "each member listed once"),
                         (("repeats",), True))
        self.assertEqual(rt.fate_part("left out", "members 7,9", ""), (("members", [7, 9]), False))

    def test_fates_name_file_line_part_and_change(self):
        listing = "\n".join([
            "  ...WARNING : /w/d/x.inp, line 72: *FREQUENCY parameter STORAGE is not read",
            "FATE\tleft out\t/w/d/x.inp\t72\tparameter STORAGE\t",
            "FATE\trefused\t/w/d/x.inp\t75\t\t",
            "FATE\tchanged\t/w/d/inc.nam\t3\telement type S8\tTYPE=S8R",
            "FATE\tleft out\tx.inp\t12\tfields 4,5\t",
            "FATE\tnoted\tx.inp\t13\t\t",
            "FATE\tchanged\tx.inp\t14\t\tSECTION=PIPE",
            "FATE\tchanged\tx.inp\t15\t\t",
            "FATE\tchanged\tx.inp\t17\tparameter GLOBAL\tGLOBAL=NO",
            "FATE\tchanged\tx.inp\t18\tparameter GLOBAL\tin the elements' systems",
            "FATE\tleft out\t\t0\t\t",
            "FATE\tlost\tx.inp\t16\t\t",
            ""])
        with tempfile.NamedTemporaryFile("w", suffix=".lis", delete=False) as handle:
            handle.write(listing)
        try:
            named = rt.named_records(handle.name)
            notes = rt.noted_count(handle.name)
        finally:
            os.unlink(handle.name)
        self.assertEqual(named, [("/w/d/x.inp", 72, ("parameter", "STORAGE"), "removed"),
                                 ("/w/d/x.inp", 75, None, "removed"),
                                 ("/w/d/inc.nam", 3, ("retype", "S8", "S8R"), "applied"),
                                 ("x.inp", 12, ("fields", [4, 5]), "removed"),
                                 ("x.inp", 14, ("set", "SECTION", "PIPE"), "applied"),
                                 ("x.inp", 15, None, "changed"),
                                 ("x.inp", 17, ("set", "GLOBAL", "NO"), "applied"),
                                 ("x.inp", 18, ("parameter", "GLOBAL"), "changed"),
                                 ("", 0, None, "removed")])
        self.assertEqual(notes, 1)
        self.assertEqual(rt.fates_text(named, "/nonexistent"),
                         "4 left out or refused removed, 3 changes applied, "
                         "2 changed in words removed")
        # A stated parameter change is applied to the keyword line.
        self.assertEqual(rt.set_parameter("*BEAM SECTION, SECTION=ELBOW, ELSET=E\n", "SECTION",
                                          "PIPE"),
                         "*BEAM SECTION, ELSET=E, SECTION=PIPE\n")
        deck = ["*BEAM SECTION, SECTION=ELBOW, ELSET=E\n", "1., 0.1\n"]
        self.assertEqual(rt.reduce_lines(deck, [(1, ("set", "SECTION", "PIPE"))]),
                         ["*BEAM SECTION, ELSET=E, SECTION=PIPE\n", "1., 0.1\n"])
        # A parameter's stated value takes the place of the deck's.
        self.assertEqual(rt.reduce_lines(["*EL PRINT, ELSET=E, GLOBAL=YES\n", "S\n"],
                                         [(1, ("set", "GLOBAL", "NO"))]),
                         ["*EL PRINT, ELSET=E, GLOBAL=NO\n", "S\n"])

    def test_requests_go_before_each_end_step(self):
        out = "".join(rt.add_requests(self.deck))
        self.assertEqual(out.count(rt.NODE_REQUEST + rt.ELEMENT_REQUEST + "*END STEP"), 2)


if __name__ == "__main__":
    unittest.main()
