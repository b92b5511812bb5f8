"""Stage records for the stage-building scripts: kinds, boards, the record writer and the checks
the asset tests make (every stationary piece has a neighbour that falling blocks reach).

Sections:
  1. kind numbers and what the scripts need to know of each kind
  2. Stage: a record under construction (tiles, spawn, missions, pieces)
  3. feed check (which cells falling blocks reach)
  4. writing a record in the layout of the hand-written files
"""

import json
import os
import tempfile

# 1. Kinds ---------------------------------------------------------------------------------------

K = dict(
    NORMAL=0, HORIZONTAL=1, VERTICAL=2, RHOMBUS=3, X=4, COLOR_BOMB=5, FISH=6, BLANK=7, BOX=8,
    OAK=9, GOLD=10, JAM=11, ICE=12, BOX_COLOR=13, GLASS_COLOR=14, SPECIAL_TILE=15, BIG_SIDE=16,
    BIG_SIDE_COLOR=17, BIG_SIDE_DIRECTION=18, LAVA=19, JAIL=20, TIMEBOMB_ICE=21, TIMEBOMB_LAVA=22,
    BANDAGE=23, GIFTBOX=24, DROP_RELIC1=25, DROP_RELIC2=26, TARGET_RELIC=27, TABLET_FLOOR=32,
    BARRICADE=33, TUNNEL_ENTRANCE=34, TUNNEL_EXIT=35, CHAMELEON=36, RAIL=37, SHIELD=38,
    RELIC_IN_INVISIBLE_BOX=39, INVISIBLE_BOX=40, GEAR=41, GEAR_CORE=42, TABLET=43, DROP_RELIC3=44,
    ACTINIARIA=45, CLAM=46, RAIL_COVER=47, METAL_BOX=48, TURN_BOX=49, FIZZ=50, DOUBLE=51,
    CONNECTION=52, CREATOR_LAVA=53, CREATOR_BOMB=54, METAL_OAK=55, FACTION=56, COIN_BOX=58)
NAME = {v: k for k, v in K.items()}

NONE_COLOUR = 6

# Layer of each kind as the block data table gives it (the asset test allows one piece per layer).
LAYER = {}
for _k in ('GOLD', 'JAM', 'TABLET_FLOOR'):
    LAYER[_k] = 'FLOOR'
for _k in ('ICE', 'JAIL', 'BANDAGE', 'RELIC_IN_INVISIBLE_BOX', 'INVISIBLE_BOX'):
    LAYER[_k] = 'TOP'
for _k in ('GEAR', 'RAIL_COVER'):
    LAYER[_k] = 'OVER_RAIL'
LAYER['TABLET'] = 'TABLET'
LAYER['TARGET_RELIC'] = 'RELIC'
LAYER['SPECIAL_TILE'] = 'SPECIAL'

# Pieces that neither fall nor let blocks through: they close the cell to falling blocks.
STAYS = {'BOX', 'OAK', 'BOX_COLOR', 'BIG_SIDE', 'BIG_SIDE_COLOR', 'BIG_SIDE_DIRECTION', 'LAVA',
         'ICE', 'JAIL', 'BANDAGE', 'RELIC_IN_INVISIBLE_BOX', 'INVISIBLE_BOX', 'GEAR_CORE',
         'ACTINIARIA', 'CLAM', 'METAL_BOX', 'TURN_BOX', 'FIZZ', 'DOUBLE', 'CONNECTION',
         'CREATOR_LAVA', 'CREATOR_BOMB', 'METAL_OAK', 'FACTION', 'COIN_BOX'}


def layer_of(kind):
    return LAYER.get(kind, 'NORMAL')


# Tile values: drop direction * 10 + tile kind.
T_NORMAL, T_VOID, T_START, T_END = 0, 1, 2, 3
DOWN, UP, LEFT, RIGHT = 3, 0, 1, 2
STEP = {UP: (0, -1), LEFT: (-1, 0), RIGHT: (1, 0), DOWN: (0, 1)}


# 2. Stage ---------------------------------------------------------------------------------------

class Stage:
    """A record being built. Cells are (x, y) on the whole board; `shape` rows use '#' for void
    and any other character for a playable cell, 9 characters per section column."""

    def __init__(self, number, moves, colours, shape, sections=(1, 1), order=(0,), joined=False):
        self.number = number
        # joined: blocks fall on from one section into the next (one start row on top of the
        # whole board, one end row at its bottom), as relics carried down the sections need.
        self.joined = joined
        self.moves = moves
        self.colours = colours
        self.sx, self.sy = sections
        self.width, self.height = 9 * self.sx, 9 * self.sy
        self.order = list(order)
        assert len(shape) == self.height and all(len(r) == self.width for r in shape), number
        self.void = {(x, y) for y, r in enumerate(shape) for x, c in enumerate(r) if c == '#'}
        self.drop = {}          # cell -> direction, when not DOWN
        self.spawn_extra = []   # (weight, kind, colour) beyond the plain colours
        self.missions = []      # (count, kind, colour)
        self.pieces = []        # (cell, kind, etc, colour, hp)
        self.walls = []         # (cell, left: bool)
        self.tunnels = []       # (exit, entrance)
        self.rails = []         # rows already encoded: (xy, etcid, colorhp)
        self.ropes = []         # rows already encoded
        self.taken = set()      # (cell, layer)
        self.blocked = set()    # cells closed to falling blocks
        self.tile_override = {}

    # board --------------------------------------------------------------------------------------
    def playable(self, c):
        x, y = c
        return 0 <= x < self.width and 0 <= y < self.height and c not in self.void

    def direction(self, c):
        return self.drop.get(c, DOWN)

    def tiles(self):
        """Start cells where nothing feeds the cell from upstream, end cells where the way ends."""
        out = []
        for y in range(self.height):
            for x in range(self.width):
                c = (x, y)
                if c in self.tile_override:
                    out.append(self.tile_override[c])
                    continue
                d = self.direction(c)
                if not self.playable(c):
                    out.append(DOWN * 10 + T_VOID)
                    continue
                dx, dy = STEP[d]
                up = (x - dx, y - dy)
                down = (x + dx, y + dy)
                # Unless joined, each section fills and drains on its own: sections never hand
                # blocks on.
                same_up = self.playable(up) and (self.joined or self.section_of(up) == self.section_of(c))
                same_down = self.playable(down) and (self.joined or self.section_of(down) == self.section_of(c))
                if not same_up:
                    kind = T_START
                elif not same_down:
                    kind = T_END
                else:
                    kind = T_NORMAL
                out.append(d * 10 + kind)
        return out

    def section_of(self, c):
        return (c[0] // 9, c[1] // 9)

    def kind_at(self, c):
        v = self.tiles()[c[1] * self.width + c[0]]
        return v % 10

    # pieces -------------------------------------------------------------------------------------
    def free(self, c, kind):
        return self.playable(c) and (c, layer_of(kind)) not in self.taken

    def put(self, c, kind, hp=1, colour=NONE_COLOUR, etc=0):
        assert self.free(c, kind), (self.number, c, kind)
        self.taken.add((c, layer_of(kind)))
        if kind in STAYS:
            self.blocked.add(c)
        self.pieces.append((c, kind, etc, colour, hp))

    def put_area(self, c, kind, w, h, hp=1, colour=NONE_COLOUR, etc=0):
        """A big object (2 x 2) or gear (3 x 3) stored at its left-top cell."""
        cells = [(c[0] + i, c[1] + j) for i in range(w) for j in range(h)]
        lay = layer_of(kind)
        assert all(self.playable(a) and (a, lay) not in self.taken and (a, 'NORMAL') not in self.taken
                   for a in cells), (self.number, c, kind)
        for a in cells:
            self.taken.add((a, lay))
            self.taken.add((a, 'NORMAL'))
            if kind != 'GEAR':
                self.blocked.add(a)
        if kind == 'GEAR':
            self.blocked.add((c[0] + 1, c[1] + 1))
        self.pieces.append((c, kind, etc, colour, hp))

    def mission(self, kind, count, colour=0):
        self.missions.append((count, kind, colour))

    def placed(self, kind):
        return sum(1 for p in self.pieces if p[1] == kind)

    def placed_in(self, kind, section):
        """Pieces of the kind in one section (coded column * 10 + row, as in the play order)."""
        return sum(1 for p in self.pieces if p[1] == kind and (p[0][0] // 9) * 10 + p[0][1] // 9 == section)
    def wall(self, c, left):
        self.walls.append((c, left))

    def tunnel(self, exit_cell, entrance):
        self.tunnels.append((exit_cell, entrance))

    # record -------------------------------------------------------------------------------------
    def record(self):
        spawn = [250000 + K['NORMAL'] * 10 + c for c in range(self.colours)]
        spawn += [w * 10000 + K[k] * 10 + col for (w, k, col) in self.spawn_extra]
        missions = [n * 10000 + K[k] * 10 + col for (n, k, col) in self.missions]
        xy, etcid, chp = [], [], []

        def cell(c):
            return c[0] * 100 + c[1]
        cellwise = [p for p in self.pieces if p[1] not in ('BIG_SIDE', 'BIG_SIDE_COLOR',
                                                           'BIG_SIDE_DIRECTION', 'GEAR', 'TABLET')]
        big = [p for p in self.pieces if p not in cellwise]
        for (c, kind, etc, colour, hp) in cellwise + big:
            xy.append(cell(c))
            etcid.append(etc * 1000 + K[kind])
            chp.append(colour * 100 + hp)
        for (c, left) in sorted(self.walls, key=lambda w: w[1]):
            xy.append(cell(c))
            etcid.append(1033 if left else 33)
            chp.append(601)
        for (ex, en) in self.tunnels:
            xy += [cell(ex), cell(en)]
            etcid += [cell(en) * 1000 + 35, cell(ex) * 1000 + 34]
            chp += [601, 1]
        for row in self.rails + self.ropes:
            xy.append(row[0])
            etcid.append(row[1])
            chp.append(row[2])
        return {
            'stageNum': self.number,
            'moveCount': self.moves,
            'mapSize': self.sx * 10 + self.sy,
            'basicBlocks': spawn,
            'multimapOrder': self.order,
            'tiles': self.tiles(),
            'missions': missions,
            'object_XY': xy,
            'object_EtcID': etcid,
            'object_ColorHp': chp,
        }

    # 3. feed check --------------------------------------------------------------------------------
    def fed_cells(self):
        """Cells that falling blocks reach: start cells, and cells whose upstream cell (or one
        diagonally beside it) is reached, through open cells only."""
        tiles = self.tiles()
        fed = set()

        def open_(c):
            return self.playable(c) and c not in self.blocked
        grew = True
        while grew:
            grew = False
            for y in range(self.height):
                for x in range(self.width):
                    c = (x, y)
                    if not open_(c) or c in fed:
                        continue
                    reach = tiles[y * self.width + x] % 10 == T_START
                    dx, dy = STEP[self.direction(c)]
                    ux, uy = x - dx, y - dy
                    for k in (-1, 0, 1):
                        f = (ux + k * dy, uy + k * dx)
                        if not reach and open_(f) and f in fed:
                            reach = True
                    if reach:
                        fed.add(c)
                        grew = True
        return fed

    def stuck_pieces(self):
        """Stationary cells without a neighbour that blocks reach (they could never be worn)."""
        fed = self.fed_cells()
        out = []
        for c in self.blocked:
            x, y = c
            if not any((x + dx, y + dy) in fed for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0))):
                out.append(c)
        return out


# 4. writing ---------------------------------------------------------------------------------------

def _array(values, per_line, indent='    '):
    if len(values) <= per_line:
        return '[' + ', '.join(str(v) for v in values) + ']'
    lines = [', '.join(str(v) for v in values[i:i + per_line]) for i in range(0, len(values), per_line)]
    return '[\n' + ',\n'.join(indent + line for line in lines) + '\n  ]'


def format_record(d):
    """The layout of the hand-written records: one key a line, tiles one board row a line."""
    width = 9 * (d['mapSize'] // 10)
    parts = []
    for key in ('stageNum', 'moveCount', 'mapSize'):
        parts.append(f'  "{key}": {d[key]}')
    parts.append(f'  "basicBlocks": {_array(d["basicBlocks"], 12)}')
    parts.append(f'  "multimapOrder": {_array(d["multimapOrder"], 12)}')
    parts.append(f'  "tiles": {_array(d["tiles"], width)}')
    parts.append(f'  "missions": {_array(d["missions"], 12)}')
    for key in ('object_XY', 'object_EtcID', 'object_ColorHp'):
        parts.append(f'  "{key}": {_array(d[key], 12)}')
    return '{\n' + ',\n'.join(parts) + '\n}\n'


def write_text(path, text):
    """Writes the file whole or not at all: a temporary file beside it, then renamed over it, so
    that an interrupted run leaves the old file in place."""
    folder = os.path.dirname(os.path.abspath(path))
    fd, tmp = tempfile.mkstemp(prefix='.' + os.path.basename(path) + '.', suffix='.tmp', dir=folder)
    try:
        with os.fdopen(fd, 'w', encoding='utf-8') as f:
            f.write(text)
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        try:
            os.unlink(tmp)
        except FileNotFoundError:
            pass
        raise


def write_record(folder, d):
    path = os.path.join(folder, f'{d["stageNum"]:04d}.json')
    text = format_record(d)
    json.loads(text)  # the layout must stay valid JSON
    write_text(path, text)
    return path


def read_record(folder, number):
    with open(os.path.join(folder, f'{number:04d}.json'), encoding='utf-8') as f:
        return json.load(f)
