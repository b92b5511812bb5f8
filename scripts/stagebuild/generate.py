#!/usr/bin/env python3
"""Builds the stage records that are not designed by hand: boards, obstacle mixes, spawn tables,
missions and move budgets by tier. Deterministic: the same inputs give the same files.

  scripts/stagebuild/generate.py [--out assets/MapData] [--first 1] [--last 3600]

Inputs: the tier tables below, the hand-designed stage numbers (HANDMADE, never written here) and
budgets.json beside this script (the calibrated move budget, mission scale, obstacle load and
design variant per stage, written by calibrate.py). A stage without a calibrated entry gets the
tier's first guess.

Sections:
  1. boards (9 x 9 shapes)
  2. kinds by tier: where each kind is introduced and how it is placed
  3. placement patterns
  4. one stage
  5. command line
"""

import argparse
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import stagelib as sl  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
LAST_STAGE = 3600
SEED = 3600

# Numbers designed by hand (their files are written by hand or by handmade.py), and the three
# multi-section examples (relics, tablets, big objects) that handmade.py writes too.
HANDMADE = set(range(1, 31)) | {
    31, 36, 41, 46, 51, 56, 61, 66, 81, 91, 106, 111, 121, 131, 146, 151, 156, 166, 181, 201, 211,
    241, 271, 296, 301, 316, 321, 341, 346, 361, 366, 401, 406, 441, 446, 501, 561, 641}
RESERVED = {701, 702, 703}

# 1. Boards ----------------------------------------------------------------------------------------

SHAPES = {
    'square': ['.........'] * 9,
    'octagon': ['#.......#'] + ['.........'] * 7 + ['#.......#'],
    'diamond': ['###...###', '##.....##', '#.......#', '.........', '.........', '.........',
                '#.......#', '##.....##', '###...###'],
    'goblet': ['#.......#'] * 6 + ['##.....##', '###...###', '###...###'],
    'hourglass': ['.........', '.........', '#.......#', '##.....##', '###...###', '##.....##',
                  '#.......#', '.........', '.........'],
    'pillars': ['.........', '.........', '..#...#..', '..#...#..', '..#...#..', '.........',
                '.........', '.........', '.........'],
    'cross': ['##.....##', '##.....##', '.........', '.........', '.........', '.........',
              '.........', '##.....##', '##.....##'],
    'bowl': ['.........'] * 6 + ['#.......#', '##.....##', '###...###'],
    'tee': ['.........', '.........', '.........', '##.....##', '##.....##', '##.....##',
            '##.....##', '##.....##', '##.....##'],
    'narrow': ['#.......#'] * 9,
    'gate': ['.........', '.........', '.........', '....#....', '....#....', '.........',
             '.........', '.........', '.........'],
    'twin': ['....#....', '....#....', '....#....', '.........', '.........', '.........',
             '.........', '....#....', '....#....'],
    'arch': ['.........', '.........', '.........', '.........', '.........', '.........',
             '.........', '..#####..', '..#####..'],
    'corners': ['##.....##', '#.......#', '.........', '.........', '.........', '.........',
                '.........', '#.......#', '##.....##'],
}
SHAPE_ORDER = list(SHAPES)

# 2. Kinds by tier ----------------------------------------------------------------------------------

# The stage whose hand-designed record introduces the kind; generated stages use a kind only after
# it. Relic 3 and the special spawn cells wait for the special-cell spawn tables (see the note).
INTRODUCED = {
    'BOX': 8, 'OAK': 11, 'DROP_RELIC1': 16, 'TABLET_FLOOR': 26, 'JAM': 31, 'SHIELD': 36,
    'BIG_SIDE': 41, 'BARRICADE': 46, 'RELIC_IN_INVISIBLE_BOX': 51, 'INVISIBLE_BOX': 56,
    'GRAVITY': 61, 'BIG_SIDE_COLOR': 66, 'JAIL': 81, 'DROP_RELIC2': 91, 'CONNECTION': 106,
    'TUNNEL': 111, 'ACTINIARIA': 121, 'METAL_BOX': 131, 'BIG_SIDE_DIRECTION': 146, 'RAIL': 151,
    'CLAM': 181, 'ICE': 201, 'METAL_OAK': 211, 'GIFTBOX': 241, 'BANDAGE': 271, 'DOUBLE': 296,
    'FIZZ': 301, 'TURN_BOX': 316, 'CHAMELEON': 321, 'BOX_COLOR': 341, 'FACTION': 346, 'LAVA': 361,
    'CREATOR_LAVA': 366, 'TIMEBOMB_ICE': 401, 'TIMEBOMB_LAVA': 406, 'GLASS_COLOR': 441,
    'CREATOR_BOMB': 446, 'GEAR': 501, 'GOLD': 7, 'TABLET': 641,
}

# How the generator places each kind it mixes: role and hit points by tier.
BLOCKERS = ['BOX', 'OAK', 'METAL_BOX', 'METAL_OAK', 'CLAM', 'DOUBLE', 'FIZZ', 'TURN_BOX', 'BOX_COLOR']
COVERS = ['ICE', 'JAIL', 'BANDAGE', 'INVISIBLE_BOX']
FLOORS = ['TABLET_FLOOR', 'GOLD']
COLOURED = ['GIFTBOX', 'CHAMELEON', 'GLASS_COLOR']
MISSION_FIRST = {'GOLD', 'CLAM', 'GLASS_COLOR', 'DOUBLE', 'TURN_BOX'}  # section goals that count
MULTI_FROM = 704


def available(n, kinds):
    return [k for k in kinds if INTRODUCED.get(k, 10**6) < n]


def newest(n):
    """The kind introduced most recently before stage n, and how many stages ago."""
    best = None
    for k, at in INTRODUCED.items():
        if at < n and (best is None or at > INTRODUCED[best]):
            best = k
    return best, n - INTRODUCED[best]


# 3. Placement patterns -------------------------------------------------------------------------------

def mirrored(cells):
    out = set()
    for (x, y) in cells:
        out.add((x, y))
        out.add((8 - x, y))
    return out


def pattern(rng, name):
    """Cells of one 9 x 9 section, symmetric left to right."""
    if name == 'rows':
        y0 = rng.randint(3, 6)
        rows = [y0] if rng.random() < 0.5 else [y0, min(8, y0 + 2)]
        a = rng.randint(1, 3)
        return mirrored({(x, y) for y in rows for x in range(a, 5) if x != 4 or rng.random() < 0.5})
    if name == 'block':
        w, h = rng.randint(1, 2), rng.randint(1, 3)
        y0 = rng.randint(3, 8 - h)
        return mirrored({(x, y) for x in range(4 - w, 5) for y in range(y0, y0 + h)})
    if name == 'ring':
        cy = rng.randint(3, 5)
        return mirrored({(3, cy - 1), (4, cy - 1), (3, cy + 1), (4, cy + 1), (3, cy), (4, cy)}) - {(4, cy)}
    if name == 'checker':
        y0 = rng.randint(3, 5)
        return mirrored({(x, y) for x in range(1, 5) for y in range(y0, y0 + 3) if (x + y) % 2 == 0})
    if name == 'diagonal':
        s = rng.randint(2, 4)
        return mirrored({(i, s + i) for i in range(0, 5) if s + i <= 8})
    if name == 'corners':
        return mirrored({(0, 7), (1, 8), (0, 8), (1, 7)} if rng.random() < 0.5 else {(0, 8), (1, 8), (0, 7)})
    if name == 'bottom':
        return {(x, 8) for x in range(9)} | ({(x, 7) for x in range(2, 7)} if rng.random() < 0.5 else set())
    if name == 'columns':
        x = rng.randint(1, 3)
        return mirrored({(x, y) for y in range(rng.randint(3, 5), 9)})
    if name == 'scatter':
        return mirrored({(rng.randint(0, 4), rng.randint(2, 8)) for _ in range(rng.randint(3, 6))})
    raise ValueError(name)


PATTERNS = ['rows', 'block', 'ring', 'checker', 'diagonal', 'corners', 'bottom', 'columns', 'scatter']
FLOOR_PATTERNS = ['block', 'checker', 'bottom', 'rows', 'ring', 'columns']


# 4. One stage ----------------------------------------------------------------------------------------

def load_budgets():
    path = os.path.join(HERE, 'budgets.json')
    if not os.path.exists(path):
        return {}
    with open(path, encoding='utf-8') as f:
        return {int(k): v for k, v in json.load(f).items()}


def tier_hp(rng, n, top):
    """Hit points grow with the tier: two-hit pieces from stage 60, three from 300."""
    cap = 1 + (n >= 60) + (n >= 300)
    return rng.randint(1, min(cap, top))


def place_kind(st, rng, n, kind, sections, budget_cells):
    """Places one kind by a pattern in each listed section; returns the number placed."""
    count = 0
    for (sx, sy) in sections:
        pname = rng.choice(FLOOR_PATTERNS if kind in FLOORS + ['JAM'] else PATTERNS)
        cells = sorted(pattern(rng, pname))
        rng.shuffle(cells)
        cells = cells[:budget_cells]
        for (x, y) in sorted(cells):
            c = (sx * 9 + x, sy * 9 + y)
            if not st.playable(c):
                continue
            if kind in sl.STAYS or kind in COLOURED or kind == 'SHIELD':
                if (c, 'NORMAL') in st.taken:
                    continue
            if kind in COVERS and (c, 'NORMAL') in st.taken and c in st.blocked:
                continue  # a cover sits over a block, not over an obstacle
            if not st.free(c, kind):
                continue
            if kind == 'BOX':
                st.put(c, kind, hp=tier_hp(rng, n, 3))
            elif kind in ('OAK', 'ICE', 'GOLD', 'TABLET_FLOOR', 'METAL_OAK'):
                st.put(c, kind, hp=tier_hp(rng, n, 2))
            elif kind in ('CLAM', 'FIZZ'):
                st.put(c, kind, hp=2)
            elif kind == 'BOX_COLOR':
                st.put(c, kind, hp=1, colour=rng.randrange(st.colours))
            elif kind == 'GLASS_COLOR':
                st.put(c, kind, hp=tier_hp(rng, n, 2), colour=rng.randrange(st.colours))
            elif kind in ('GIFTBOX', 'CHAMELEON'):
                st.put(c, kind, hp=1, colour=rng.randrange(st.colours))
            elif kind == 'TIMEBOMB_ICE':
                st.put(c, kind, hp=1, colour=rng.randrange(st.colours), etc=rng.randint(14, 20))
            else:
                st.put(c, kind)
            count += 1
    return count


def remove_stuck(st):
    """Drops stationary pieces that no falling block could ever reach (a big object whole)."""
    while True:
        stuck = set(st.stuck_pieces())
        if not stuck:
            return
        keep = []
        for p in st.pieces:
            c, kind = p[0], p[1]
            size = 2 if kind in ('BIG_SIDE', 'BIG_SIDE_COLOR', 'BIG_SIDE_DIRECTION') else 1
            cells = [(c[0] + i, c[1] + j) for i in range(size) for j in range(size)]
            if kind in sl.STAYS and any(a in stuck for a in cells):
                for a in cells:
                    st.taken.discard((a, sl.layer_of(kind)))
                    st.taken.discard((a, 'NORMAL'))
                    st.blocked.discard(a)
            else:
                keep.append(p)
        if len(keep) == len(st.pieces):
            return
        st.pieces = keep


def difficulty_knobs(n):
    """Colours and mixes by tier: how many kinds a stage mixes and how often five colours."""
    if n <= 60:
        mix, five = 1, 0.15
    elif n <= 200:
        mix, five = 2, 0.3
    elif n <= 700:
        mix, five = 2, 0.4
    elif n <= 1500:
        mix, five = 3, 0.5
    else:
        mix, five = 3, 0.55
    return mix, five


def build(n, budgets):
    """The record of stage n. A board of several sections is drawn again (attempt 1, 2, ...)
    while some section has none of the first mission's pieces: the section check would count
    that section done at once and the view would skip it."""
    for attempt in range(20):
        st, lead = draw(n, budgets.get(n, {}), attempt)
        if lead is None or all(st.placed_in(lead, s) for s in st.order):
            return st
    raise RuntimeError(f'stage {n}: no draw puts {lead} in every section')


def draw(n, entry, attempt):
    """One draw of stage n: the stage and the kind its sections are played for (None on a
    board of one section)."""
    # A design the calibration found unplayable is drawn again with the next variant.
    rng = random.Random(SEED * 100003 + n + 7919 * entry.get('variant', 0) + 104729 * attempt)
    mix, five = difficulty_knobs(n)
    scale = entry.get('scale', 1.0)
    colours = 5 if rng.random() < five else 4
    if 'colours' in entry:
        colours = entry['colours']

    # Multi-section stages: two sections from the first multi tier, three from stage 1500.
    sections = [(0, 0)]
    if n >= MULTI_FROM and rng.random() < 0.12:
        if n >= 1500 and rng.random() < 0.4:
            layout = rng.choice([((1, 3), [0, 1, 2]), ((3, 1), [0, 10, 20]), ((2, 2), [0, 10, 11])])
        else:
            layout = rng.choice([((1, 2), [0, 1]), ((2, 1), [0, 10])])
        (wx, wy), order = layout
        sections = [(o // 10, o % 10) for o in order]
    else:
        wx, wy, order = 1, 1, [0]

    shape_rows = []
    section_shapes = {}
    for sy in range(wy):
        for sx in range(wx):
            section_shapes[(sx, sy)] = SHAPES[rng.choice(SHAPE_ORDER)] if (sx, sy) in sections else ['#' * 9] * 9
    for sy in range(wy):
        for r in range(9):
            shape_rows.append(''.join(section_shapes[(sx, sy)][r] for sx in range(wx)))
    st = sl.Stage(n, 25, colours, shape_rows, sections=(wx, wy), order=order)

    # Stages right after an introduction feature the new kind; later ones mix the tier's kinds.
    feat, since = newest(n)
    pool = available(n, BLOCKERS + COVERS + FLOORS + COLOURED + ['BIG_SIDE', 'BIG_SIDE_COLOR', 'JAM',
                                                                'SHIELD', 'ACTINIARIA', 'LAVA'])
    chosen = []
    if since <= 4 and feat in pool:
        chosen.append(feat)
    if len(sections) > 1:
        first = [k for k in available(n, sorted(MISSION_FIRST)) if k not in chosen]
        chosen.insert(0, rng.choice(first))
    while len(chosen) < mix and len(chosen) < len(pool):
        k = rng.choice(pool)
        if k not in chosen:
            chosen.append(k)
    if since <= 2 and chosen and chosen[0] == feat:
        chosen = chosen[:1]  # the new kind alone for its first stages

    # Gravity: some stages fall upward once arrows are known.
    if n > INTRODUCED['GRAVITY'] and len(sections) == 1 and rng.random() < 0.08:
        for y in range(9):
            for x in range(9):
                st.drop[(x, y)] = sl.UP

    cells_per = int(entry.get('load', 10))  # cells per kind and section; the calibration lowers it
    for k in chosen:
        if k in ('BIG_SIDE', 'BIG_SIDE_COLOR'):
            for s in sections:
                spots = [(1, 5), (6, 5), (3, 3), (1, 2), (6, 2)]
                rng.shuffle(spots)
                for (x, y) in spots[:rng.randint(1, 2)]:
                    c = (s[0] * 9 + x, s[1] * 9 + y)
                    try:
                        st.put_area(c, k, 2, 2)
                    except AssertionError:
                        pass
        elif k == 'JAM':
            s = sections[0]
            for (x, y) in [(3, 6), (4, 6), (5, 6)]:
                c = (s[0] * 9 + x, s[1] * 9 + y)
                if st.free(c, k):
                    st.put(c, k)
        elif k == 'ACTINIARIA':
            s = sections[-1]
            for (x, y) in [(2, 5), (6, 5)]:
                c = (s[0] * 9 + x, s[1] * 9 + y)
                if st.free(c, k) and (c, 'NORMAL') not in st.taken:
                    st.put(c, k)
        elif k == 'LAVA':
            s = sections[0]
            for (x, y) in [(4, 7), (3, 8), (5, 8)]:
                c = (s[0] * 9 + x, s[1] * 9 + y)
                if st.free(c, k) and (c, 'NORMAL') not in st.taken:
                    st.put(c, k)
        else:
            place_kind(st, rng, n, k, sections, cells_per)

    # Barricades on some stages once known: short walls on the top edge of cells mid-board.
    if n > INTRODUCED['BARRICADE'] and rng.random() < 0.15:
        y = rng.randint(3, 6)
        for (x, _) in sorted(mirrored({(rng.randint(1, 3), y)})):
            for s in sections:
                c = (s[0] * 9 + x, s[1] * 9 + y)
                if st.playable(c) and st.playable((c[0], c[1] - 1)) and (c, 'NORMAL') not in st.taken:
                    st.wall(c, False)

    remove_stuck(st)

    # Missions: the first-mission kind of a multi-section stage leads; obstacle kinds count every
    # placed piece; a colour mission makes up the rest of the work.
    for k in chosen:
        if len(st.missions) >= 2:
            break  # room for the colour mission
        placed = st.placed(k)
        if k == 'JAM' and placed:
            cells = sum(1 for y in range(st.height) for x in range(st.width) if st.playable((x, y)))
            st.mission('JAM', max(6, min(cells - 10, int(22 * scale))))
        elif k == 'ACTINIARIA':
            if placed:
                st.mission('ACTINIARIA', max(6, int(14 * scale)))
        elif k in ('BIG_SIDE_COLOR',):
            if placed:
                st.mission(k, placed)
        elif placed:
            st.mission(k, placed)
    relic = None
    if n > INTRODUCED['DROP_RELIC2'] and len(sections) == 1 and rng.random() < 0.1:
        relic = 'DROP_RELIC2'
    elif n > INTRODUCED['DROP_RELIC1'] and len(sections) == 1 and rng.random() < 0.12:
        relic = 'DROP_RELIC1'
    if relic and len(st.missions) < 2:
        st.mission(relic, max(2, min(5, int(3 * scale))))
    colour_missions = 1 if st.missions else 2
    for i in range(colour_missions):
        col = (n + 2 * i) % colours
        st.mission('NORMAL', max(8, int(round((75 if colours == 4 else 60) * scale))), col)

    st.moves = int(entry.get('moves', 18 + min(12, n // 150)))
    return st, (chosen[0] if len(sections) > 1 else None)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--out', default=os.path.join(ROOT, 'assets', 'MapData'))
    ap.add_argument('--first', type=int, default=1)
    ap.add_argument('--last', type=int, default=LAST_STAGE)
    ap.add_argument('--budgets', default=None, help='budgets file instead of budgets.json')
    args = ap.parse_args()
    budgets = load_budgets()
    if args.budgets:
        with open(args.budgets, encoding='utf-8') as f:
            budgets = {int(k): v for k, v in json.load(f).items()}
    # Every stage is built before the first file is written: a stage that cannot be built
    # leaves the records as they were, not half of them new.
    records = []
    for n in range(args.first, args.last + 1):
        if n in HANDMADE or n in RESERVED:
            continue
        st = build(n, budgets)
        if st.stuck_pieces():
            raise RuntimeError(f'stage {n}: pieces no falling block reaches: {st.stuck_pieces()}')
        records.append(st.record())
    for record in records:
        sl.write_record(args.out, record)
    print(f'{len(records)} records written to {args.out}')


if __name__ == '__main__':
    main()
