#!/usr/bin/env python3
"""The shape sweep's mutants and its reading of a listing, on small texts and a small table."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ccx_shapes as cs  # noqa: E402
import forms_sweep as fs  # noqa: E402
import host_shapes as hs  # noqa: E402

TABLE = cs.Table({
    "blocks": [
        {"block": "*NODE", "keywords": ["*NODE"], "fields": "!-RRR", "dataLine": True,
         "parameters": ["NSET"]},
        {"block": "*ELEMENT", "keywords": ["*ELEMENT"], "fields": "!|I", "dataLine": True,
         "parameters": ["TYPE"]},
        {"block": "*CLOAD", "keywords": ["*CLOAD"], "fields": "TDR", "dataLine": True,
         "parameters": ["OP"]},
        {"block": "*ELASTIC", "keywords": ["*ELASTIC"], "fields": "!|R", "dataLine": True,
         "parameters": ["TYPE"]},
        {"block": "*DLOAD", "keywords": ["*DLOAD"], "fields": "T-|R", "dataLine": True,
         "parameters": []},
        {"block": "*BEAM SECTION", "keywords": ["*BEAM SECTION"], "fields": "|R",
         "dataLine": True, "parameters": ["SECTION"]},
        {"block": "*NODE FILE/PRINT/OUTPUT", "keywords": ["*NODE FILE", "*NODE PRINT"],
         "fields": "|-", "dataLine": True, "parameters": ["NSET"]},
        {"block": "*BOUNDARY", "keywords": ["*BOUNDARY"], "fields": "T-dR", "dataLine": True,
         "parameters": ["OP"]},
        {"block": "*AMPLITUDE", "keywords": ["*AMPLITUDE"], "fields": "RR", "dataLine": True,
         "parameters": ["NAME"], "defines": "NAME"},
    ],
    "labels": [
        {"table": "dload", "keywords": ["*DLOAD"], "field": 2, "parameter": None,
         "labels": ["P1", "P2", "GRAV"]},
        {"table": "beam section", "keywords": ["*BEAM SECTION"], "field": 0,
         "parameter": "SECTION", "labels": ["RECT", "CIRC"]},
    ],
})


def mutants(text, only=None):
    lines = [line + "\n" for line in text.rstrip("\n").split("\n")]
    return cs.mutants_of_deck(TABLE, "d.inp", lines, only)


def texts(found, operator):
    """(detail, the changed lines' text, changed line numbers) of each mutant of the operator."""
    out = []
    for m in found:
        if m.operator == operator:
            out.append((m.detail, "".join(m.lines[n - 1] for n in m.changed), m.changed))
    return out


class Operators(unittest.TestCase):
    def test_a_line_of_fields(self):
        found = mutants("*STEP\n*CLOAD\n5, 2, 10.\n*END STEP", only="*CLOAD")
        self.assertEqual(texts(found, "value"), [
            ("f1", " 6, 2, 10.\n", [3]), ("f2", "5, 3, 10.\n", [3]),
            ("f3", "5, 2, 15.\n", [3])])
        self.assertEqual(texts(found, "blank"), [
            ("f1", ", 2, 10.\n", [3]), ("f2", "5,, 10.\n", [3]), ("f3", "5, 2,\n", [3])])
        self.assertEqual(texts(found, "drop"), [
            ("after f1", "5\n", [3]), ("after f2", "5, 2\n", [3])])
        self.assertEqual(texts(found, "add"), [("row 1", "5, 2, 10., 7.\n", [3])])
        # The same target again, its last number changed, right after the line.
        self.assertEqual(texts(found, "repeat"), [("f3", "5, 2, 10.\n5, 2, 15.\n", [3, 4])])
        repeat = [m for m in found if m.operator == "repeat"][0]
        self.assertEqual(repeat.origin[:5], [1, 2, 3, None, 4])
        nodata = [m for m in found if m.operator == "nodata"][0]
        self.assertEqual("".join(nodata.lines), "*STEP\n*CLOAD\n*END STEP\n")
        self.assertEqual(nodata.changed, [2])

    def test_a_table_gets_a_field_added_and_blanked_on_its_first_and_middle_rows(self):
        found = mutants("*ELASTIC\n1., 0.3, 0.\n2., 0.3, 50.\n3., 0.3, 100.\n")
        self.assertEqual(texts(found, "add"), [("row 1", "1., 0.3, 0., 7.\n", [2]),
                                               ("row 2", "2., 0.3, 50., 7.\n", [3])])
        self.assertEqual(texts(found, "blank"), [
            ("f1", ", 0.3, 0.\n", [2]), ("f2", "1.,, 0.\n", [2]), ("f3", "1., 0.3,\n", [2]),
            ("f1", ", 0.3, 50.\n", [3]), ("f2", "2.,, 50.\n", [3]), ("f3", "2., 0.3,\n", [3])])
        # Each mutant has its own id: the row's line tells the blanks of one field apart.
        ids = [m.id for m in found]
        self.assertEqual(len(ids), len(set(ids)))

    def test_only_the_keywords_asked_for(self):
        deck = "*NODE\n1, 0., 0., 0.\n*STEP\n*CLOAD\n1, 2, 10.\n*NODE PRINT\nU\n*END STEP"
        keywords = lambda only: sorted(set(m.keyword for m in mutants(deck, only)))
        self.assertEqual(keywords(None), ["*CLOAD", "*NODE", "*NODE FILE"])
        self.assertEqual(keywords("*cload"), ["*CLOAD"])
        # A keyword that shares its block with others (*NODE PRINT) reaches the block.
        self.assertEqual(keywords(["*NODE PRINT", "*CLOAD"]), ["*CLOAD", "*NODE FILE"])

    def test_a_line_that_goes_on_gets_no_field_added_nor_repeated(self):
        found = mutants("*NODE\n1, 0., 0.,\n0.\n", only="*NODE")
        self.assertEqual(texts(found, "add"), [])
        self.assertEqual(texts(found, "repeat"), [])

    def test_every_label_in_its_field_and_parameter_and_a_word_none_lists(self):
        found = mutants("*STEP\n*DLOAD\n1, P1, 10.\n*END STEP\n"
                        "*BEAM SECTION, ELSET=E, SECTION=RECT\n1., 2.\n")
        self.assertEqual(texts(found, "label"), [
            ("P2", "1, P2, 10.\n", [3]), ("GRAV", "1, GRAV, 10.\n", [3]),
            ("SECTION=CIRC", "*BEAM SECTION, ELSET=E, SECTION=CIRC\n", [5]),
            ("SECTION=UNLISTED", "*BEAM SECTION, ELSET=E, SECTION=UNLISTED\n", [5])])

    def test_lower_case_and_blanks_around_equals(self):
        found = mutants("*NODE, NSET=ALL\n1, 0., 0., 0.\n** a comment\n", only="*NODE")
        self.assertEqual(texts(found, "lower"),
                         [("", "*node, nset=all\n1, 0., 0., 0.\n** a comment\n", [1, 2, 3])])
        self.assertEqual(texts(found, "equals"), [("", "*NODE, NSET = ALL\n", [1])])

    def test_each_parameter_taken_off_its_keyword_line(self):
        found = mutants("*ELEMENT, TYPE=C3D8,\nELSET=EALL\n1, 1, 2, 3, 4, 5, 6, 7, 8\n",
                        only="*ELEMENT")
        self.assertEqual(texts(found, "noparam"), [
            ("TYPE=C3D8", "*ELEMENT,\n", [1]), ("ELSET=EALL", "\n", [2])])

    def test_blocks_by_their_longest_keyword(self):
        self.assertEqual(TABLE.block_of("*NODE PRINT, NSET=A")["block"], "*NODE FILE/PRINT/OUTPUT")
        self.assertEqual(TABLE.block_of("*Node, nset=A")["block"], "*NODE")
        self.assertIsNone(TABLE.block_of("*NODES"))
        self.assertIsNone(TABLE.block_of("*HEADING"))


# A support in the model data, and a force in each of two steps.
TWO_STEPS = ("*BOUNDARY\n1, 1, 3\n*STEP\n*CLOAD\n5, 2, 10.\n6, 1, 2.\n*END STEP\n"
             "*STEP\n*CLOAD, OP=NEW\n7, 3, 1.\n*END STEP")


class Relations(unittest.TestCase):
    """The operators that read a block against its neighbours: (detail, the changed lines' text,
    changed line numbers) of each mutant, and where the changed block stands in the mutant."""

    def test_a_block_given_again(self):
        found = mutants(TWO_STEPS, only="*CLOAD")
        self.assertEqual(texts(found, "again")[:2], [
            ("whole", "*CLOAD\n5, 2, 10.\n6, 1, 2.\n", [7, 8, 9]),
            ("first row", "*CLOAD\n5, 2, 15.\n", [7, 8])])

    def test_a_block_that_defines_a_name_given_again_with_the_name_spelled_otherwise(self):
        found = mutants("*AMPLITUDE, NAME=RAMP\n0., 0., 1., 1.\n", only="*AMPLITUDE")
        self.assertEqual(texts(found, "again")[1:4], [
            ("NAME in lower case", "*AMPLITUDE, NAME=ramp\n0., 0., 1., 1.\n", [3, 4]),
            ("NAME with a blank", "*AMPLITUDE, NAME=R AMP\n0., 0., 1., 1.\n", [3, 4]),
            ("NAME in quotes", '*AMPLITUDE, NAME="RAMP"\n0., 0., 1., 1.\n', [3, 4])])
        # The data line copies the deck's line 2; the respelled keyword line copies none.
        respelled = [m for m in found if m.detail == "NAME in quotes"][0]
        self.assertEqual(respelled.copied[2:4], [None, 2])
        self.assertTrue(respelled.alike_too)

    def test_a_block_moved_into_each_other_step(self):
        found = mutants(TWO_STEPS)
        moved = [(m.keyword,) + t for m, t in zip(
            [m for m in found if m.operator == "move"], texts(found, "move"))]
        self.assertEqual(moved, [
            ("*BOUNDARY", "to step 1 from line 1", "*BOUNDARY\n1, 1, 3\n", [5, 6]),
            ("*CLOAD", "to step 2 from line 4", "*CLOAD\n5, 2, 10.\n6, 1, 2.\n", [8, 9, 10]),
            ("*CLOAD", "row 1 to step 2 from line 4", "*CLOAD\n5, 2, 10.\n", [10, 11]),
            ("*CLOAD", "to step 1 from line 9", "*CLOAD, OP=NEW\n7, 3, 1.\n", [7, 8])])
        # Two blocks moved into one place have ids of their own.
        ids = [m.id for m in found]
        self.assertEqual(len(ids), len(set(ids)))
        into_first = [m for m in found if m.operator == "move" and m.keyword == "*BOUNDARY"][0]
        self.assertEqual("".join(into_first.lines),
                         "*STEP\n*CLOAD\n5, 2, 10.\n6, 1, 2.\n*BOUNDARY\n1, 1, 3\n"
                         "*END STEP\n*STEP\n*CLOAD, OP=NEW\n7, 3, 1.\n*END STEP\n")
        self.assertEqual(into_first.origin[:7], [3, 4, 5, 6, None, None, 7])
        self.assertEqual(list(into_first.block), [5, 6])

    def test_op_in_every_step_and_rows_and_fields_against_each_other(self):
        found = mutants(TWO_STEPS)
        self.assertEqual(texts(found, "op"), [
            ("NEW", "*CLOAD, OP=NEW\n", [4]), ("MOD", "*CLOAD, OP=MOD\n", [4]),
            ("MOD", "*CLOAD, OP=MOD\n", [9])])
        self.assertEqual(texts(found, "reorder"),
                         [("rows 1 and 2", "6, 1, 2.\n5, 2, 10.\n", [5, 6])])
        self.assertEqual(texts(found, "swap"), [
            ("f1 f2", "2, 5, 10.\n", [5]),
            ("f1 f2", "3, 7, 1.\n", [10])])
        self.assertEqual(texts(found, "reverse"), [("f2 f3", "1, 3, 1\n", [2])])
        self.assertEqual(texts(found, "domain"), [
            ("f3", "5, 2, -10.\n", [5]), ("f3", "7, 3, -1.\n", [10])])


class Naming(unittest.TestCase):
    def test_a_message_at_a_changed_line_that_the_deck_does_not_give(self):
        found = mutants("*STEP\n*CLOAD\n5, 2, 10.\n*END STEP", only="*CLOAD")
        repeat = [m for m in found if m.operator == "repeat"][0]
        base = [(3, "noted"), (2, "left out"), (3, "changed: OP=NEW")]
        cases = [
            ([(3, "noted")], []),
            ([(4, "noted")], [(4, "noted")]),  # the added line
            ([(3, "left out")], [(3, "left out")]),
            ([(3, "left out fields 3")], [(3, "left out fields 3")]),
            ([(3, "changed: OP=NEW")], []),
            ([(2, "changed")], [(2, "changed")]),  # the block's keyword line
            ([(2, "left out")], [(2, "left out")]),  # the whole block, given by the deck too
            ([(1, "left out parameter X")], []),  # neither
            ([(5, "refused")], []),  # after the block
        ]
        for messages, named in cases:
            self.assertEqual(cs.named_changes(base, repeat, messages), named, messages)

    def test_a_message_the_deck_gives_too_names_only_what_the_mutant_changed(self):
        found = mutants("*STEP\n*CLOAD, AMPLITUDE=A, OP=NEW\n5, 2, 10.\n*END STEP",
                        only="*CLOAD")
        kind = dict(((m.operator, m.detail), m) for m in found)
        about_amplitude = (2, "left out parameter AMPLITUDE")
        about_field = (3, "refused fields 3")
        base = [about_amplitude, about_field]
        cases = [
            (kind[("noparam", "AMPLITUDE=A")], about_amplitude, True),
            (kind[("noparam", "OP=NEW")], about_amplitude, False),  # another parameter
            (kind[("op", "MOD")], about_amplitude, False),
            (kind[("value", "f3")], about_field, True),
            (kind[("value", "f1")], about_field, False),  # another field
            (kind[("blank", "f3")], about_field, True),
        ]
        for mutant, message, named in cases:
            self.assertEqual(cs.named_changes(base, mutant, [message]),
                             [message] if named else [], (mutant.id, message))

    def test_a_block_given_again_or_moved_is_read_against_the_lines_it_copies(self):
        found = mutants(TWO_STEPS, only="*CLOAD")
        kind = {}
        for m in found:  # the first block's
            kind.setdefault((m.operator, m.detail), m)
        again = kind[("again", "whole")]  # lines 7-9 copy lines 4-6
        first_row = kind[("again", "first row")]  # line 7 copies line 4, line 8 is new text
        moved = kind[("move", "to step 2 from line 4")]  # lines 8-10 copy lines 4-6
        base = [(4, "noted parameter X"), (5, "changed fields 3: 10"), (6, "left out")]
        cases = [
            (again, (7, "noted parameter X"), False),  # what the deck gives at line 4
            (again, (8, "changed fields 3: 10"), False),
            (again, (8, "noted: given again"), True),  # said of the copy alone
            (again, (9, "left out"), True),  # a whole line left out, whatever it holds
            (first_row, (7, "noted parameter X"), False),
            (first_row, (8, "changed fields 3: 10"), True),  # the changed row is new text
            (moved, (9, "changed fields 3: 10"), False),
            (moved, (9, "noted: in another step"), True),
            (moved, (8, "noted parameter X"), False),
        ]
        for mutant, message, named in cases:
            self.assertEqual(cs.named_changes(base, mutant, [message]),
                             [message] if named else [], (mutant.id, message))

    def test_a_parameter_taken_off_is_named_where_its_value_is_used(self):
        found = mutants("*ELEMENT, TYPE=C3D8, ELSET=EALL\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
                        "*SOLID SECTION, ELSET=EALL, MATERIAL=M\n", only="*ELEMENT")
        noparam = [m for m in found if m.detail == "ELSET=EALL"][0]
        use = [(3, "*SOLID SECTION, ELSET=EALL: the deck defines no element of the set")]
        # Where ccx refuses the mutant, a message that names the value names the change...
        self.assertEqual(cs.named_changes([], noparam, use, refused=True), use)
        # ... but not where ccx runs it, nor a message that names another word holding it.
        self.assertEqual(cs.named_changes([], noparam, use), [])
        self.assertEqual(cs.named_changes([], noparam, [(3, "set EALL2 is empty")], refused=True),
                         [])

    def test_a_parameter_taken_off_is_named_where_a_line_that_uses_it_is_not_held(self):
        found = mutants("*NODE, NSET=NALL\n1, 0., 0., 0.\n*NODE PRINT, NSET=NALL\nNT\n"
                        "*NODE PRINT, NSET=NALL2\nNT\n", only="*NODE")
        noparam = [m for m in found if m.detail == "NSET=NALL"][0]
        # The line that uses the set, left out whole or in the part that names it, where ccx
        # refuses the mutant.
        for use in ([(3, "left out parameter NSET")], [(3, "left out")]):
            self.assertEqual(cs.named_changes([], noparam, use, refused=True), use)
            self.assertEqual(cs.named_changes([], noparam, use), [])
        # Not a line held with a note, nor a line that uses another name holding it.
        self.assertEqual(cs.named_changes([], noparam, [(3, "noted")], refused=True), [])
        self.assertEqual(cs.named_changes([], noparam, [(5, "left out")], refused=True), [])

    def test_a_deck_ccx_refuses_is_refused_at_a_line_of_its_block(self):
        found = mutants("*NODE\n1, 0., 0., 0.\n*ELEMENT, TYPE=T3D2\n1, 1, 2\n2, 1, 3\n",
                        only="*ELEMENT")
        value = [m for m in found if m.operator == "value" and m.detail == "f1"][0]
        self.assertEqual(list(value.block), [3, 4, 5])
        again = [(5, "refused")]
        self.assertEqual(cs.named_changes([], value, again, refused=True), again)
        # Line 5 comes after the change: named also when ccx runs the mutant, by a warning too.
        self.assertEqual(cs.named_changes([], value, again), again)
        self.assertEqual(cs.named_changes([], value, [(5, "changed")]), [(5, "changed")])
        # Never outside the block.
        self.assertEqual(cs.named_changes([], value, [(2, "refused")], refused=True), [])


    def test_a_later_line_of_the_changed_block_names_it_and_another_block_does_not(self):
        found = mutants("*STEP\n*CLOAD\n5, 2, 10.\n6, 2, 10.\n7, 2, 10.\n*CLOAD\n8, 2, 1.\n"
                        "*END STEP", only="*CLOAD")
        value = [m for m in found if m.operator == "value" and m.detail == "f1"][0]
        self.assertEqual(value.changed, [3])
        # A later row of the block names it, whatever the message; an earlier row does not (a
        # change never moves what came before it), nor a line of the next block.
        later = [(5, "node 7 is given again")]
        self.assertEqual(cs.named_changes([], value, later), later)
        self.assertEqual(cs.named_changes([], value, [(7, "a note of the next block")]), [])
        middle = [m for m in found if m.operator == "add" and m.detail == "row 2"][0]
        self.assertEqual(middle.changed, [4])
        self.assertEqual(cs.named_changes([], middle, [(3, "a note")]), [])
        self.assertEqual(cs.named_changes([], middle, [(5, "a note")]), [(5, "a note")])


class Verdicts(unittest.TestCase):
    cutbacks = "*ERROR: too many cutbacks"
    # Step 1 converged, step 2's first increment too, then its second not at the first attempt.
    path = [("1", "1", "1", "3", "0.5", "0.5", "0.5"), ("1", "2", "1", "2", "1.0", "1.0", "0.5"),
            ("2", "1", "1", "27", "1.5", "0.5", "0.5"), ("2", "2", "1U", "60", "1.5", "0.5", "0.5")]
    then = [("2", "2", "2U", "60", "1.5", "0.5", "0.5"), ("2", "2", "3", "39", "1.75", "0.75", "0.25")]
    other = [("2", "2", "2", "59", "1.53", "0.53", "0.03")]

    def trip(self, ccx, back, given=None, ccx_rows=(), back_rows=()):
        result = {"ccx": ccx, "back": back, "host": 5, "ccx sta": list(ccx_rows),
                  "back sta": list(back_rows)}
        if given is not None:
            result["as given"] = given
        return result

    def test_a_name_given_again_respelled_is_right_named_only_when_its_re_export_computes_alike(
            self):
        named = [(3, "left out")]
        ran = {"ccx": "ok", "back": "ok", "same": True, "compared": 4}
        self.assertEqual(cs.verdict_of(ran, named, True)[0], "named")
        self.assertEqual(cs.verdict_of(dict(ran, same=False), named, True)[0], "differs")
        self.assertEqual(cs.verdict_of(dict(ran, back="stops"), named, True)[0],
                         "re-export refused")
        self.assertEqual(cs.verdict_of(dict(ran, same=False), named)[0], "named")
        # ccx refuses the mutant: named is enough.
        self.assertEqual(cs.verdict_of(dict(ran, ccx="stops", back="ok"), named, True)[0],
                         "named")

    def test_two_refusals_are_alike_by_their_first_error_line_or_the_same_increments(self):
        crash = "exit 255"
        cases = [
            (self.trip(self.cutbacks, self.cutbacks), "refused alike"),
            (self.trip(self.cutbacks, crash), "ccx refuses"),
            (self.trip("timeout", "timeout"), "ccx refuses"),
            # Other errors after the same path up to the first attempt that did not converge.
            (self.trip(crash, self.cutbacks, None, self.path + self.other, self.path + self.then),
             "refused alike"),
            # Not where the paths part before it, nor in another step, nor without a cutback.
            (self.trip(crash, self.cutbacks, None, self.path[:2] + self.other,
                       self.path[:2] + self.then), "ccx refuses"),
            (self.trip(crash, self.cutbacks, None, self.path, self.path[:1]), "ccx refuses"),
            (self.trip(crash, self.cutbacks, None, self.path[:3], self.path[:3]), "ccx refuses"),
            (self.trip(crash, self.cutbacks, None, self.path, [("1", "1", "1", "4", "0.5", "0.5",
                                                                "0.5")] + self.path[1:]),
             "ccx refuses"),
        ]
        for result, verdict in cases:
            self.assertEqual(cs.verdict_of(result, [])[0], verdict, result)

    def test_a_mutant_ccx_finishes_only_with_the_requests_added_is_judged_as_given(self):
        c = self.cutbacks
        cases = [
            (self.trip("ok", "exit 255", ((c, []), (c, []))), "refused alike"),
            (self.trip("ok", c, (("exit 255", self.path), (c, self.path + self.then))),
             "refused alike"),
            (self.trip("ok", c, ((c, []), ("exit 255", []))), "re-export refused"),
            (self.trip("ok", c, (("timeout", []), ("timeout", []))), "re-export refused"),
            # ccx finishes the mutant as given too: its re-export is refused.
            (self.trip("ok", c, None), "re-export refused"),
            (dict(self.trip("ok", "ok"), same=True, compared=3), "same"),
            (dict(self.trip("ok", "ok"), same=False, difference="U"), "differs"),
            (self.trip("ok", None), "no re-export"),
        ]
        for result, verdict in cases:
            self.assertEqual(cs.verdict_of(result, [])[0], verdict, result)
        self.assertEqual(cs.verdict_of(self.trip(c, "ok"), [(3, "left out")])[0], "named")


class Spread(unittest.TestCase):
    def test_the_same_items_spread_over_the_list(self):
        self.assertEqual(cs.spread(list(range(10)), 3), [1, 5, 8])
        self.assertEqual(cs.spread(list(range(2)), 3), [0, 1])


class Declarations(unittest.TestCase):
    def test_letters_and_their_cycle(self):
        d = cs.Declaration("!T|DR")
        self.assertTrue(d.refuses)
        self.assertEqual([d.kind(i) for i in range(5)], ["T", "D", "R", "D", "R"])
        self.assertEqual(cs.Declaration("RI").kind(3), "-")



class HostJudge(unittest.TestCase):
    """The judge of the keywords ccx does not read: what a blank or dropped field is expected to
    be, and a re-export's blank field against a written 0."""

    def test_a_blank_or_dropped_number_is_expected_as_zero_a_blank_name_has_none(self):
        base = ["*CLOAD\n", "TIP, 2, 10.\n"]
        for text, expected in (("TIP,, 10.\n", "TIP, 0, 10.\n"), ("TIP, 2\n", "TIP, 2, 0.\n"),
                               (", 2, 10.\n", None)):
            found = [m for m in mutants("".join(base)) if m.lines[1:2] == [text]]
            self.assertTrue(found, text)
            filled = hs.with_fields(found[0], base, hs.zero_of)
            self.assertEqual(filled and filled[1], expected)

    def test_a_kinematic_coupling_reads_its_blank_dofs(self):
        self.assertEqual(hs.kinematic_coupling_dofs(["5", ""]), ["5", " 1", " 6"])
        self.assertEqual(hs.kinematic_coupling_dofs(["5", " 2"]), ["5", " 2", " 2"])
        self.assertEqual(hs.kinematic_coupling_dofs(["5", " 2", " 4"]), ["5", " 2", " 4"])

    def test_a_generation_reads_its_blank_counts_and_increments_as_one(self):
        # *NGEN: the increment alone; *ELGEN: every field after the master, up to the deck's own.
        self.assertEqual(hs.SOLVER_BLANKS["*NGEN"](["1", " 11", " "], ["1", " 11", " 1"]),
                         ["1", " 11", " 1"])
        self.assertEqual(hs.SOLVER_BLANKS["*NGEN"](["1", " 11"], ["1", " 11", " 1"]),
                         ["1", " 11", " 1"])
        self.assertEqual(hs.SOLVER_BLANKS["*ELGEN"](["1", " ", " 1"], ["1", " 10", " 1", " 1"]),
                         ["1", " 1", " 1", " 1"])

    def test_a_blank_field_reads_as_a_written_zero(self):
        self.assertEqual(hs.zeroed(["*FAIL STRESS", "1., 2., , 0., 0.", "1., 0.,3"]),
                         ["*FAIL STRESS", "1.,2.", "1.,0,3"])

    def test_a_relational_mutant_is_right_when_the_re_export_changes_or_it_is_read(self):
        # A swap, a reorder, a domain or a first row again holds other values: right when the
        # re-export changes. A block again whole is right with any re-export.
        import tempfile

        class Runs:
            def __init__(self, folder, export):
                self.folder, self.export = folder, export

            def run(self, lines):
                return self.export, [], 0, self.folder

        base_lines = [line + "\n" for line in "*CLOAD\n5, 2, 10.\n6, 1, 2.".split("\n")]
        found = mutants("".join(base_lines))
        chosen = dict(((m.operator, m.detail), m) for m in found)
        base = {"export": ["*CLOAD", "5, 2, 10."], "messages": []}
        with tempfile.TemporaryDirectory() as folder:
            for key, export, verdict in (
                    (("swap", "f1 f2"), base["export"], "lost"),
                    (("swap", "f1 f2"), ["*CLOAD", "2, 5, 10."], "same"),
                    (("reorder", "rows 1 and 2"), base["export"], "lost"),
                    (("domain", "f3"), ["*CLOAD", "5, 2, -10."], "same"),
                    (("again", "first row"), base["export"], "lost"),
                    (("again", "whole"), base["export"], "same")):
                got = hs.judge(Runs(folder, export), base, base_lines, False, chosen[key])
                self.assertEqual(got[0], verdict, key)

    def test_the_first_line_names_the_keywords_to_sweep(self):
        self.assertEqual(hs.swept_keywords(["** sweep: *SYSTEM, *KINEMATIC COUPLING\n"]),
                         ["*SYSTEM", "*KINEMATIC COUPLING"])
        self.assertEqual(hs.swept_keywords(["*HEADING\n"]), [])


class Forms(unittest.TestCase):
    DECK = ["** forms: *SYSTEM\n", "*HEADING\n", "x\n", "** form\n", "*NODE\n",
            "1, 0., 0., 0.\n"]

    def test_a_form_takes_the_marker_line_and_names_its_lines(self):
        lines, at = fs.with_form(self.DECK, "*SYSTEM", "10., 0., 0.\n9., 0., 1.")
        self.assertEqual(lines[3:6], ["*SYSTEM\n", "10., 0., 0.\n", "9., 0., 1.\n"])
        self.assertEqual(at, {4, 5, 6})
        self.assertEqual(lines[6:], self.DECK[4:])

    def test_an_empty_block_is_its_keyword_line_alone(self):
        lines, at = fs.with_form(self.DECK, "*SYSTEM", "")
        self.assertEqual(lines[3], "*SYSTEM\n")
        self.assertEqual(at, {4})
        self.assertEqual(lines[4:], self.DECK[4:])

    def test_a_system_first_line_without_its_second_point_is_a_translation(self):
        self.assertEqual(hs.system_origin_alone(["10.", " 2."]),
                         ["10.", " 2.", "", " 11.0", " 2.0", " 0.0"])
        self.assertEqual(hs.system_origin_alone(["1.", "", "", "", " 0.", ""]),
                         ["1.", "", "", "", " 0.", ""])


if __name__ == "__main__":
    unittest.main()
