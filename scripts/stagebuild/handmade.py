#!/usr/bin/env python3
"""Hand-designed stages that introduce a kind of piece (drawn below as 9 x 9 pictures) and write
them as ordinary records. The other hand-designed stages (1 to 31 and the older introductions) are
plain JSON files kept as they are.

  scripts/stagebuild/handmade.py [--out assets/MapData]

A picture row is 9 characters: '#' void, '.' a plain cell, any other character a piece from the
stage's legend. Start and end cells follow from the shape (stagelib). Move budgets come from
budgets.json when calibrated.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import stagelib as sl  # noqa: E402
from generate import ROOT, load_budgets  # noqa: E402

SQUARE = ['.........'] * 9


def draw(number, moves, colours, picture, legend, missions, shape=None, extra=None, sections=(1, 1),
         order=(0,), joined=False):
    """legend: char -> (kind, hp, colour, etc) or a list of those for several layers;
    missions: (kind, count or None for every placed piece, colour). A board of several sections
    is one picture of 9 x sections[0] columns and 9 x sections[1] rows, played in `order`
    (column x 10 + row per section); joined boards let blocks fall on from section to section."""
    shape = shape or [''.join('#' if ch == '#' else '.' for ch in row) for row in picture]
    st = sl.Stage(number, moves, colours, shape, sections=sections, order=order, joined=joined)
    areas = {'BIG_SIDE': 2, 'BIG_SIDE_COLOR': 2, 'BIG_SIDE_DIRECTION': 2, 'GEAR': 3}
    for y, row in enumerate(picture):
        for x, ch in enumerate(row):
            if ch in '.#':
                continue
            specs = legend[ch]
            for (kind, hp, colour, etc) in (specs if isinstance(specs, list) else [specs]):
                if kind in areas:
                    st.put_area((x, y), kind, areas[kind], areas[kind], hp=hp, colour=colour, etc=etc)
                elif kind == 'TABLET':
                    st.pieces.append(((x, y), kind, etc, colour, hp))
                    st.taken.add(((x, y), 'TABLET'))
                else:
                    st.put((x, y), kind, hp=hp, colour=colour, etc=etc)
    if extra:
        extra(st)
    for (kind, count, colour) in missions:
        st.mission(kind, st.placed(kind) if count is None else count, colour)
    assert not st.stuck_pieces(), (number, st.stuck_pieces())
    return st


N = sl.NONE_COLOUR


def stages():
    out = []
    # Stage 41: the big object, two of them and nothing else in the way.
    out.append(draw(41, 22, 4, [
        '.........',
        '.........',
        '.........',
        '.........',
        '.B....B..',
        '.........',
        '.........',
        '.........',
        '.........'], {'B': ('BIG_SIDE', 1, N, 0)}, [('BIG_SIDE', None, 0), ('NORMAL', 20, 3)]))
    # Stage 51: hats hide what the mission asks for; the cells under them start empty.
    out.append(draw(51, 22, 4, [
        '.........',
        '.........',
        '.........',
        '..h...h..',
        '.........',
        '.........',
        '.h.h.h.h.',
        '.........',
        '.........'], {'h': ('RELIC_IN_INVISIBLE_BOX', 1, N, 0)},
        [('RELIC_IN_INVISIBLE_BOX', None, 0)]))
    # Stage 56: plain covers over blocks, a cup open at the top in the middle.
    out.append(draw(56, 22, 4, [
        '.........',
        '.........',
        '.........',
        '...c.c...',
        '...c.c...',
        '...ccc...',
        '.........',
        'c.......c',
        '.........'], {'c': ('INVISIBLE_BOX', 1, N, 0)}, [('INVISIBLE_BOX', None, 0), ('NORMAL', 20, 1)]))
    # Stage 66: the colour object gives one part per colour matched beside it.
    out.append(draw(66, 24, 4, [
        '.........',
        '.........',
        '.........',
        '...C.....',
        '.........',
        '.........',
        '.........',
        '.........',
        '.........'], {'C': ('BIG_SIDE_COLOR', 1, N, 0)}, [('BIG_SIDE_COLOR', None, 0), ('NORMAL', 20, 2)]))
    # Stage 91: the second relic comes in at the top and is collected on the bottom row.
    out.append(draw(91, 24, 4, [
        '.........',
        '.........',
        '.........',
        '.........',
        '.........',
        '.........',
        '.........',
        '.........',
        '.........'], {}, [('DROP_RELIC2', 3, 0), ('NORMAL', 20, 0)]))
    # Stage 131: metal boxes take only blasts: line bombs and the like.
    out.append(draw(131, 25, 4, [
        '.........',
        '.........',
        '.........',
        '.........',
        '..m...m..',
        '.........',
        '...m.m...',
        '.........',
        '.........'], {'m': ('METAL_BOX', 1, N, 0)}, [('METAL_BOX', None, 0), ('NORMAL', 18, 3)]))
    # Stage 146: the facing object alone.
    out.append(draw(146, 24, 4, [
        '.........',
        '.........',
        '.........',
        '...D.....',
        '.........',
        '.........',
        '.........',
        '.........',
        '.........'], {'D': ('BIG_SIDE_DIRECTION', 1, N, 0)}, [('NORMAL', 25, 2), ('NORMAL', 25, 0)]))
    # Stage 211: metal oaks, one and two blasts.
    out.append(draw(211, 25, 4, [
        '.........',
        '.........',
        '.........',
        '.........',
        '.o.....o.',
        '.........',
        '...O.O...',
        '.........',
        '.........'], {'o': ('METAL_OAK', 1, N, 0), 'O': ('METAL_OAK', 2, N, 0)},
        [('METAL_OAK', None, 0), ('NORMAL', 18, 1)]))
    # Stage 296: double blocks in a row.
    out.append(draw(296, 25, 4, [
        '.........',
        '.........',
        '.........',
        '.........',
        '.d.d.d.d.',
        '.........',
        '.........',
        '.........',
        '.........'], {'d': ('DOUBLE', 1, N, 0)}, [('DOUBLE', None, 0), ('NORMAL', 20, 2)]))
    # Stage 316: turn boxes, open and closed by turns.
    out.append(draw(316, 25, 4, [
        '.........',
        '.........',
        '.........',
        '..t...t..',
        '.........',
        '.........',
        '.t.t.t.t.',
        '.........',
        '.........'], {'t': ('TURN_BOX', 1, N, 0)}, [('TURN_BOX', None, 0)]))
    # Stage 346: a faction group of three pieces that go only together.
    out.append(draw(346, 25, 4, [
        '.........',
        '.........',
        '.........',
        '.........',
        '...fff...',
        '.........',
        '.........',
        '.........',
        '.........'], {'f': ('FACTION', 1, N, 0)}, [('NORMAL', 25, 0), ('NORMAL', 25, 3)]))
    # Stage 406: the lava time bomb, two of them with a long fuse.
    out.append(draw(406, 25, 4, [
        '.........',
        '.........',
        '.........',
        '..T......',
        '.........',
        '......U..',
        '.........',
        '.........',
        '.........'], {'T': ('TIMEBOMB_LAVA', 1, 1, 15), 'U': ('TIMEBOMB_LAVA', 1, 3, 15)},
        [('TIMEBOMB_LAVA', None, 0), ('NORMAL', 18, 0)]))
    # Stage 441: the potion in every colour, two matches for the middle ones.
    out.append(draw(441, 25, 4, [
        '.........',
        '.........',
        '.........',
        '.........',
        '.a..b..c.',
        '.........',
        '...D.E...',
        '.........',
        '.........'], {'a': ('GLASS_COLOR', 1, 0, 0), 'b': ('GLASS_COLOR', 1, 1, 0),
                       'c': ('GLASS_COLOR', 1, 2, 0), 'D': ('GLASS_COLOR', 2, 3, 0),
                       'E': ('GLASS_COLOR', 2, 0, 0)},
        [('GLASS_COLOR', None, 0), ('NORMAL', 18, 2)]))
    # Stage 446: the bomb creator alone.
    out.append(draw(446, 25, 4, [
        '.........',
        '.........',
        '.........',
        '....k....',
        '.........',
        '.........',
        '.........',
        '.........',
        '.........'], {'k': ('CREATOR_BOMB', 4, N, 0)}, [('NORMAL', 28, 1), ('NORMAL', 28, 3)]))
    # Stage 641: two stone tablets under sand; the tablet counts when its sand is gone.
    sand = ('TABLET_FLOOR', 1, N, 0)
    out.append(draw(641, 26, 4, [
        '.........',
        '.........',
        '.........',
        '.........',
        '.ts...ts.',
        '.ss...ss.',
        '.........',
        '.........',
        '.........'], {'t': [('TABLET', 2, N, 3), sand], 's': sand}, [('TABLET', None, 0)]))

    # Stages 701 to 703: boards of several sections, one section shown at a time. The first
    # mission is one the section check counts, so the view moves on once a section is done.
    # Stage 701: two sections one above the other, joined: the relics come in at the very top
    # and are collected on the bottom row; the view slides down after them.
    out.append(draw(701, 30, 4, ['.........'] * 18, {}, [('DROP_RELIC1', 3, 0), ('NORMAL', 25, 0)],
                    sections=(1, 2), order=(0, 1), joined=True))
    # Stage 702: four sections, two by two, played round the board (left top, right top, right
    # bottom, left bottom); a tablet under sand in each, the third one a 2 x 3 turned across.
    tablet = ('TABLET', 2, N, 3)
    turned = ('TABLET', 3, N, 1)
    out.append(draw(702, 30, 4, [
        '..................',
        '..................',
        '..ts..............',
        '..ss.......ts.....',
        '...........ss.....',
        '..................',
        '..................',
        '..................',
        '..................',
        '..................',
        '..................',
        '..................',
        '............uss...',
        '...ts.......sss...',
        '...ss.............',
        '..................',
        '..................',
        '..................'], {'t': [tablet, sand], 'u': [turned, sand], 's': sand}, [('TABLET', None, 0)],
        sections=(2, 2), order=(0, 10, 11, 1)))
    # Stage 703: two sections side by side, two big objects in each. The big objects fall in a
    # few moves, so the blue blocks make most of the work and the budget is the tier's smallest.
    out.append(draw(703, 20, 4, [
        '..................',
        '..................',
        '..................',
        '.B....B.....B..B..',
        '..................',
        '..................',
        '..................',
        '..................',
        '..................'], {'B': ('BIG_SIDE', 1, N, 0)}, [('BIG_SIDE', None, 0), ('NORMAL', 75, 3)],
        sections=(2, 1), order=(0, 10)))

    # Stage 156: the rail of stage 151 with covers over three of its cells.
    def rail_line(st):
        for x in range(9):
            st.rails.append((x * 100 + 6, 10037, 102))
    st = draw(156, 25, 4, [
        '.........',
        '.........',
        '.........',
        '.........',
        '.........',
        '.........',
        '..r.r.r..',
        '.........',
        '.........'], {'r': ('RAIL_COVER', 1, N, 0)}, [('NORMAL', 25, 1), ('NORMAL', 25, 2)], extra=rail_line)
    out.append(st)

    # Stage 166: special spawn cells over the middle of the top row.
    out.append(draw(166, 24, 4, [
        '...sss...',
        '.........',
        '.........',
        '.........',
        '.........',
        '.........',
        '.........',
        '.........',
        '.........'], {'s': ('SPECIAL_TILE', 0, N, 0)}, [('NORMAL', 25, 3), ('NORMAL', 25, 1)]))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--out', default=os.path.join(ROOT, 'assets', 'MapData'))
    args = ap.parse_args()
    budgets = load_budgets()
    for st in stages():
        if st.number in budgets:
            st.moves = int(budgets[st.number]['moves'])
        sl.write_record(args.out, st.record())
    print('hand-designed introductions written')


if __name__ == '__main__':
    main()
