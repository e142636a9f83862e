#!/usr/bin/env python3
"""Plays a deal to its win by keys while Orca speaks, and checks what Orca said.

    orca-player.py SPOKEN DEAL.json

SPOKEN is the file the speech goes to, one text a line; DEAL.json the deal as `--solve N
--json` prints it, with its winning line. The player waits for the game's first words, deals,
asks the hint, picks up a card and puts it back with Esc, drops it where it may not go, then
plays the winning line with the arrows, Space and Return, turning each card it uncovers. After
every step it waits for Orca's words for it; no text spoken may name a face-down card.
"""

import json
import subprocess
import sys
import time

RANKS = ["ace", "two", "three", "four", "five", "six", "seven", "jack", "knight", "king"]
SUITS = ["coins", "swords", "cups", "batons"]
PILE_COLUMNS = 4
WAIT_S = 20


def card_name(card):
    return f"{RANKS[card % 10]} of {SUITS[card // 10]}"


def fail(message):
    print(f"orca-player: {message}", file=sys.stderr)
    sys.exit(1)


class Listener:
    """Reads Orca's words as they are written, and keeps the face-down cards out of them."""

    def __init__(self, path):
        self.path = path
        self.heard = 0  # lines read so far
        self.face_down = set()

    def lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as spoken:
            return spoken.read().splitlines()

    def mark(self):
        """From here on, wait_for looks only at what is said after this."""
        self.check_hidden()
        self.heard = len(self.lines())

    def check_hidden(self):
        for line in self.lines():
            for card in self.face_down:
                if card_name(card) in line.lower():
                    fail(f"the face-down {card_name(card)} was spoken: {line!r}")

    def wait_for(self, words, what):
        """Waits until a line said since the last mark holds `words`."""
        deadline = time.monotonic() + WAIT_S
        while time.monotonic() < deadline:
            said = self.lines()[self.heard:]
            if any(words.lower() in line.lower() for line in said):
                self.check_hidden()
                return
            time.sleep(0.05)
        fail(f"{what}: Orca did not say {words!r}; it said {self.lines()[self.heard:]!r}")


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "120", *names], check=True)


class Table:
    """The cards as the game lays them, and the keyboard's focus over the grid."""

    def __init__(self, piles):
        self.piles = [list(pile) for pile in piles]
        self.hidden = [len(pile) - 1 for pile in piles]  # face-down cards at each pile's bottom
        self.foundations = [[] for _ in range(4)]
        self.focus = None  # (row, column) once the first key shows it

    def face_down(self):
        return {card for pile, hidden in zip(self.piles, self.hidden) for card in pile[:hidden]}

    def go(self, row, column):
        """Keys that bring the focus to (row, column); the first key only shows it."""
        pressed = []
        if self.focus is None:
            pressed.append("Right")
            self.focus = (0, 1)
        dr, dc = row - self.focus[0], column - self.focus[1]
        pressed += ["Down" if dr > 0 else "Up"] * abs(dr)
        pressed += ["Right" if dc > 0 else "Left"] * abs(dc)
        self.focus = (row, column)
        return pressed

    def where(self, card):
        for pile, cards in enumerate(self.piles):
            if card in cards:
                return ("pile", pile)
        for slot, cards in enumerate(self.foundations):
            if card in cards:
                return ("foundation", slot)
        fail(f"{card_name(card)} is nowhere")

    @staticmethod
    def grid(place):
        kind, index = place
        if kind == "foundation":
            return index, 0
        return index // PILE_COLUMNS, index % PILE_COLUMNS + 1

    def foundation_for(self, card):
        for slot, cards in enumerate(self.foundations):
            if cards and cards[-1] // 10 == card // 10:
                return slot
        return next(slot for slot, cards in enumerate(self.foundations) if not cards)

    def cards_on(self, place):
        kind, index = place
        return self.foundations[index] if kind == "foundation" else self.piles[index]


def main():
    listener = Listener(sys.argv[1])
    with open(sys.argv[2], encoding="utf-8") as source:
        deal = json.load(source)
    table = Table(deal["piles"])
    listener.face_down = table.face_down()

    # The game's first words, before any deal, say what to do.
    listener.wait_for("No game: F2 deals", "the start")
    listener.mark()
    keys("F2")
    listener.wait_for(f"Deal {deal['deal']} dealt: 24 face down", "the deal")

    listener.mark()
    keys("F5")
    listener.wait_for("Hint:", "the hint")

    # A card picked up, put back with Esc, picked up again and refused by an empty foundation.
    first = table.piles[0][-1]
    if first % 10 == 0:
        fail("the first pile's top card is an ace: choose another deal")
    listener.mark()
    keys(*table.go(0, 1), "space")
    listener.wait_for(f"Holding the {card_name(first)}", "the pick-up")
    listener.mark()
    keys("Escape")
    listener.wait_for(f"Put back: the {card_name(first)}", "Esc with a card held")
    listener.mark()
    keys("space", *table.go(0, 0), "Return")
    listener.wait_for(f"Not allowed; the {card_name(first)} goes back", "the refused drop")

    moves = deal["moves"]
    for number, move in enumerate(moves, 1):
        card = move["card"]
        source = table.where(card)
        listener.mark()
        keys(*table.go(*table.grid(source)), "space")
        listener.wait_for(f"Holding the {card_name(card)}", f"move {number}: the pick-up")

        if move["to"] == "foundation":
            target = ("foundation", table.foundation_for(card))
            said = f"{card_name(card)} to foundation {target[1] + 1}"
        else:
            target = ("pile", move["to"])
            said = f"{card_name(card)} on the {card_name(table.cards_on(target)[-1])}"
        listener.mark()
        keys(*table.go(*table.grid(target)), "Return")
        table.cards_on(source).remove(card)
        table.cards_on(target).append(card)
        listener.wait_for(said, f"move {number}: the drop")
        if number == len(moves):
            listener.wait_for("The game is won", "the win")

        kind, pile = source
        if kind == "pile" and table.piles[pile] and table.hidden[pile] == len(table.piles[pile]):
            table.hidden[pile] -= 1
            turned = table.piles[pile][-1]
            listener.mark()
            keys(*table.go(*table.grid(source)), "space")
            listener.face_down = table.face_down()
            listener.wait_for(f"Turned: {card_name(turned)}", f"move {number}: the turn")
    listener.check_hidden()
    print(f"orca-player: deal {deal['deal']} won in {len(moves)} moves, every step spoken")


if __name__ == "__main__":
    main()
