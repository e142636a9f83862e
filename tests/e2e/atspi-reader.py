#!/usr/bin/env python3
"""Reads the running game's table through AT-SPI and plays one move and one turn with keys.

    atspi-reader.py PID TABLE.json

PID is the game's process, TABLE.json the table of its deal as `--solve N --json` prints it.
The reader finds the game's application on the accessibility bus, its card table and the
twenty places, and checks their names and descriptions against the dealt table, then after
an ace is carried to a foundation with the keys and after the card it uncovered is turned.
Throughout, no name or description anywhere in the game's tree names a face-down card.
"""

import json
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

RANKS = ["ace", "two", "three", "four", "five", "six", "seven", "jack", "knight", "king"]
SUITS = ["coins", "swords", "cups", "batons"]
ROWS, COLUMNS, PILE_COLUMNS = 4, 5, 4


def card_name(card):
    return f"{RANKS[card % 10]} of {SUITS[card // 10]}"


def fail(message):
    print(f"atspi-reader: {message}", file=sys.stderr)
    sys.exit(1)


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.15)


def beneath_text(beneath, hidden):
    """The description of a place with `beneath` cards under its top, `hidden` face down."""
    if beneath == 0:
        return "no card beneath"
    count = "1 card beneath" if beneath == 1 else f"{beneath} cards beneath"
    face_down = min(hidden, beneath)
    if face_down == 0:
        return f"{count}, face up"
    if face_down == beneath:
        return f"{count}, face down"
    return f"{count}: {face_down} face down, {beneath - face_down} face up"


class Table:
    """What the game should show: the piles bottom-up, each with its face-down count."""

    def __init__(self, piles):
        self.piles = [list(pile) for pile in piles]
        self.face_down = [len(pile) - 1 for pile in piles]
        self.foundations = [[] for _ in range(ROWS)]

    def expected(self):
        """The twenty (name, description) pairs in grid order."""
        places = []
        for row in range(ROWS):
            for column in range(COLUMNS):
                if column == 0:
                    where, cards, hidden = f"Foundation {row + 1}", self.foundations[row], 0
                else:
                    pile = row * PILE_COLUMNS + column - 1
                    where = f"Row {row + 1}, column {column}"
                    cards, hidden = self.piles[pile], self.face_down[pile]
                if not cards:
                    places.append((f"{where}: empty", ""))
                    continue
                top = "face-down card" if hidden == len(cards) else card_name(cards[-1])
                places.append((f"{where}: {top}", beneath_text(len(cards) - 1, hidden)))
        return places

    def hidden_names(self):
        return {card_name(card) for pile, hidden in zip(self.piles, self.face_down)
                for card in pile[:hidden]}


def find_game(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def walk(node, depth=0):
    yield node
    if depth > 40:
        return
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from walk(child, depth + 1)


def find_table(application):
    for node in walk(application):
        if node.get_name() == "Card table" and node.get_role() == Atspi.Role.LIST:
            return node
    return None


def read_places(table):
    places = []
    for index in range(table.get_child_count()):
        place = table.get_child_at_index(index)
        places.append((place.get_name(), place.get_description()))
    return places


def wait_for(table, expected, what):
    """Polls the places for up to 10 s until they read as `expected`."""
    places = []
    for _ in range(100):
        places = read_places(table)
        if places == expected:
            return
        time.sleep(0.1)
    wrong = [f"  place {i}: read {got!r}, expected {want!r}"
             for i, (got, want) in enumerate(zip(places, expected)) if got != want]
    fail(f"{what}: {len(places)} places\n" + "\n".join(wrong))


def check_nothing_hidden(application, table_state, what):
    hidden = table_state.hidden_names()
    for node in walk(application):
        for text in (node.get_name() or "", node.get_description() or ""):
            for name in hidden:
                if name in text:
                    fail(f"{what}: the face-down {name} is read in {text!r}")


def focus_keys(row, column):
    """From the focus on the top-left pile, the arrows to grid place (row, column)."""
    keys = ["Down"] * row
    keys += ["Right"] * (column - 1) if column >= 1 else ["Left"]
    return keys


def main():
    pid, table_file = int(sys.argv[1]), sys.argv[2]
    with open(table_file, encoding="utf-8") as source:
        state = Table(json.load(source)["piles"])

    application = None
    for _ in range(100):
        application = find_game(pid)
        if application is not None:
            break
        time.sleep(0.1)
    if application is None:
        fail("the game's application is not on the accessibility bus")
    table = find_table(application)
    if table is None:
        fail("no list named \"Card table\" in the game's tree")
    if table.get_child_count() != ROWS * COLUMNS:
        fail(f"the table has {table.get_child_count()} children, not {ROWS * COLUMNS}")
    roles = {table.get_child_at_index(i).get_role() for i in range(ROWS * COLUMNS)}
    if roles != {Atspi.Role.LIST_ITEM}:
        fail(f"the places' roles are {roles}")

    key("F2")
    wait_for(table, state.expected(), "the deal")
    check_nothing_hidden(application, state, "the deal")

    # An ace on top of a pile with a card beneath: carried to the foundation of its row,
    # then the card it uncovered is turned.
    pile = next((p for p, cards in enumerate(state.piles)
                 if cards[-1] % 10 == 0 and len(cards) > 1), None)
    if pile is None:
        fail("the deal has no ace on a card: choose another deal")
    row, column = pile // PILE_COLUMNS, pile % PILE_COLUMNS + 1
    key("space", *focus_keys(row, column), "space")
    focused = [table.get_child_at_index(i).get_state_set().contains(Atspi.StateType.FOCUSED)
               for i in range(ROWS * COLUMNS)]
    if focused.index(True) != row * COLUMNS + column or focused.count(True) != 1:
        fail(f"the focused places are {[i for i, f in enumerate(focused) if f]}")
    held = table.get_child_at_index(row * COLUMNS + column).get_state_set()
    if not held.contains(Atspi.StateType.SELECTED):
        fail("the place of the held ace is not selected")
    key(*["Left"] * column, "Return")
    state.foundations[row].append(state.piles[pile].pop())
    wait_for(table, state.expected(), "the ace on its foundation")
    check_nothing_hidden(application, state, "the ace on its foundation")

    time.sleep(1)  # the slide ends before the table takes keys again
    key(*["Right"] * column, "space")
    state.face_down[pile] -= 1
    wait_for(table, state.expected(), "the turned card")
    check_nothing_hidden(application, state, "the turned card")
    print(f"atspi-reader: pile {pile + 1}: the ace moved and {card_name(state.piles[pile][-1])} "
          "turned, read as expected")


if __name__ == "__main__":
    main()
