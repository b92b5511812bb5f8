#!/usr/bin/env python3
"""Measures stages with the automatic player and sets their move budgets and mission sizes.

  calibrate.py probe   --stages 1-3600 --seeds 1-4 --out /tmp/probe.json
      plays every stage with a large move budget (a copy of the assets, nothing shipped is
      touched) and records how many moves each seed needed to clear it
  calibrate.py fit     --probe /tmp/probe.json
      turns the moves needed into budgets.json (move budget and mission scale per stage) for the
      target clear rate of each stage, and writes the records (generated stages are rebuilt,
      hand-designed ones get their budget and colour missions patched)
  calibrate.py measure --stages 1-3600 --seeds 11-14 --out docs/StageDifficulty.md
      plays the shipped records as they are and writes the difficulty table
  calibrate.py adjust  --raw /tmp/stage-measure.json
      corrects the stages a measurement found never cleared or cleared with much to spare; then
      measure those again with --merge
  calibrate.py table   --raw /tmp/stage-measure.json
      writes the table again from the plays a measurement kept
  calibrate.py tune    --stages 39,87,... (or @file) --seeds 101-109
      probe and fit in a loop, stage by stage, until each budget lands in range (the stages a
      measurement found never cleared or too quick); then measure those again with --merge

Runs go through build/bin/game in parallel processes under `nice -n 10` (at most --jobs,
default 4: the machine is shared), each with a fresh --data-dir under /tmp. By default
(--runner auto) each stage is one automatic test run (--auto-test STAGE --count N --seed S),
whose line gives the moves left and the stars of each clear; --runner headless (or a program
without --auto-test) plays each seed as one --headless run instead, which makes the same moves
(the hinted move at every rest).

Sections:
  1. running the program
  2. targets: clear rate per stage
  3. probe and fit
  4. measure and the table
"""

import argparse
import collections
import concurrent.futures as cf
import json
import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate as gen  # noqa: E402
import stagelib as sl  # noqa: E402

HERE = gen.HERE
ROOT = gen.ROOT
GAME = os.environ.get('STAGE_GAME', os.path.join(ROOT, 'build', 'bin', 'game'))  # the program to run
ASSETS = os.path.join(ROOT, 'assets')
MAPDATA = os.path.join(ASSETS, 'MapData')
BUDGETS = os.path.join(HERE, 'budgets.json')
PROBE_MOVES = 50
TUNE_PROBE_MOVES = 45        # enough to see how far past the top budget a stage is
TUNE_MAX_FRAMES = 40000      # a probe try still running then counts as not cleared
MIN_MOVES, MAX_MOVES = 15, 30
HALF_SHARE = 0.55            # the typical clear should use at least this share of the budget
QUICK_SHARE = 0.7            # clears within this share of the top budget are quick


def parse_range(text):
    """'1-30,36' or '@file' (a file holding such a list)."""
    if text.startswith('@'):
        with open(text[1:], encoding='utf-8') as f:
            text = f.read().strip()
    out = []
    for part in text.split(','):
        a, _, b = part.partition('-')
        out += list(range(int(a), int(b or a) + 1))
    return out


# 1. Running the program -----------------------------------------------------------------------------

NICE = ['nice', '-n', '10']  # the machine is shared: measuring runs at low priority


def has_auto_test(game):
    try:
        text = subprocess.run([game, '--help'], capture_output=True, text=True, timeout=20).stdout
    except (OSError, subprocess.TimeoutExpired):
        return False
    return '--auto-test' in text


def play_headless(game, assets, stage, seed, max_frames):
    data = tempfile.mkdtemp(prefix='stagecal-')
    try:
        p = subprocess.run(NICE + [game, '--headless', '--stage', str(stage), '--seed', str(seed),
                                   '--max-frames', str(max_frames), '--assets', assets, '--data-dir', data],
                           capture_output=True, text=True, timeout=300)
        for line in reversed(p.stdout.splitlines()):
            if line.startswith('{'):
                r = json.loads(line)
                return {'result': r['result'], 'moves_used': r.get('moves_used', 0),
                        'stars': r.get('stars', 0), 'score': r.get('score', 0), 'via': 'headless'}
        return {'result': 'error', 'moves_used': 0, 'stars': 0, 'score': 0}
    except subprocess.TimeoutExpired:
        return {'result': 'stalled', 'moves_used': 0, 'stars': 0, 'score': 0}
    finally:
        shutil.rmtree(data, ignore_errors=True)


def parse_auto_line(line, budget):
    """The runs of one line of the automatic test run, e.g.
    {"stage":12,"tries":9,"clears":7,"fails":2,"moves_left":[3,...],"stars":[3,...],"stalls":0}:
    one run per try, clears first (moves used = budget - moves left), then the stalls, then the
    other failed tries. A refused stage answers one run with the result "refused"."""
    r = json.loads(line)
    if r.get('result') == 'refused':
        return [{'result': 'refused', 'moves_used': 0, 'stars': 0, 'score': 0, 'reason': r.get('reason', '')}]
    left = [int(m) for m in r['moves_left']]
    stars = [int(x) for x in r.get('stars', [])]
    if len(stars) != len(left):
        stars = [0] * len(left)  # an older program without the stars of each clear
    tries, stalls = int(r['tries']), int(r.get('stalls', 0))
    if len(left) != int(r['clears']) or tries < len(left) + stalls:
        raise ValueError(f'inconsistent line: {line}')
    runs = [{'result': 'clear', 'moves_used': budget - m, 'stars': st} for m, st in zip(left, stars)]
    runs += [{'result': 'stalled', 'moves_used': budget, 'stars': 0}] * stalls
    runs += [{'result': 'fail', 'moves_used': budget, 'stars': 0}] * (tries - len(left) - stalls)
    for r in runs:
        r['via'] = 'auto-test'
    return runs


def play_auto_test(game, assets, stage, seeds, budget, max_frames=None):
    """One automatic test run of a stage in its own process: as many tries as seeds, try k with
    the first seed + k (so the seeds must be consecutive). None when the program gave no line."""
    assert seeds == list(range(seeds[0], seeds[0] + len(seeds))), 'the automatic test run needs consecutive seeds'
    work = tempfile.mkdtemp(prefix='stagecal-')
    cmd = NICE + [game, '--auto-test', str(stage), '--count', str(len(seeds)), '--seed', str(seeds[0]),
                  '--assets', assets, '--data-dir', os.path.join(work, 'data')]
    if max_frames:
        cmd += ['--max-frames', str(max_frames)]
    try:
        p = subprocess.run(cmd, capture_output=True, text=True, timeout=1800, cwd=work)
        line = next((ln for ln in p.stdout.splitlines() if ln.startswith('{')), None)
        if line is None:
            print(f'  stage {stage}: no line from the automatic test run ({p.stderr.strip()[-200:]})', flush=True)
            return None
        return parse_auto_line(line, budget)
    except (subprocess.TimeoutExpired, ValueError, KeyError) as e:
        print(f'  stage {stage}: {e}', flush=True)
        return None
    finally:
        shutil.rmtree(work, ignore_errors=True)


def run_all(stages, seeds, assets, jobs, runner, budget_of, max_frames=None):
    """results[stage] = list of runs, one per seed. The automatic test run plays each stage in
    its own process (its tries of one stage follow each other, so a stage's figures do not depend
    on which other stages are measured); the headless runner makes one process per seed."""
    use_auto = runner == 'auto' and has_auto_test(GAME)
    if runner == 'auto' and not use_auto:
        print('  the program has no --auto-test: playing each seed headless', flush=True)
    results = {n: [] for n in stages}
    done = 0
    with cf.ThreadPoolExecutor(max_workers=jobs) as pool:
        if use_auto:
            futs = {pool.submit(play_auto_test, GAME, assets, n, seeds, budget_of(n), max_frames): n for n in stages}
            for f in cf.as_completed(futs):
                runs = f.result()
                n = futs[f]
                results[n] = runs if runs is not None else [
                    play_headless(GAME, assets, n, s, max_frames or 200000) for s in seeds]
                done += 1
                if done % 200 == 0:
                    print(f'  {done} of {len(futs)} stages', flush=True)
        else:
            futs = {pool.submit(play_headless, GAME, assets, n, s, max_frames or 200000): (n, s)
                    for n in stages for s in seeds}
            for f in cf.as_completed(futs):
                n, s = futs[f]
                r = f.result()
                r['seed'] = s
                results[n].append(r)
                done += 1
                if done % 2000 == 0:
                    print(f'  {done} of {len(futs)} plays', flush=True)
    return results


def asset_copy(records):
    """A copy of the assets whose stage records are the given ones (number -> record)."""
    root = tempfile.mkdtemp(prefix='stagecal-assets-')
    for entry in os.listdir(ASSETS):
        if entry != 'MapData':
            os.symlink(os.path.join(ASSETS, entry), os.path.join(root, entry))
    md = os.path.join(root, 'MapData')
    os.makedirs(md)
    for name in os.listdir(MAPDATA):
        if not name[:4].isdigit():
            shutil.copy(os.path.join(MAPDATA, name), md)
    for n, d in records.items():
        with open(os.path.join(md, f'{n:04d}.json'), 'w', encoding='utf-8') as f:
            json.dump(d, f)
    return root


def shipped_numbers():
    return sorted(int(n[:4]) for n in os.listdir(MAPDATA) if n[:4].isdigit())


# 2. Targets --------------------------------------------------------------------------------------------

def target_rate(n):
    """Clear rate aimed at: about nine in ten in the first stages, falling gently to the middle of
    the band after 100, where a hard stage every fifth number is followed by an easier one."""
    if n <= 10:
        return 1.0
    step = n % 10
    if n <= 100:
        base = 0.9 - 0.3 * (n - 10) / 90.0
        if step == 0:
            base -= 0.15
        elif step == 1:
            base += 0.05
        return max(0.5, min(0.9, base))
    return {1: 0.7, 2: 0.6, 3: 0.55, 4: 0.5, 5: 0.4, 6: 0.65, 7: 0.55, 8: 0.5, 9: 0.45, 0: 0.35}[step]


def budget_range(n):
    if n <= 10:
        return 15, 25
    if n <= 30:
        return 18, 26
    return 20, MAX_MOVES


# 3. Probe and fit ----------------------------------------------------------------------------------------

def load_budgets():
    return gen.load_budgets()


def save_budgets(b):
    sl.write_text(BUDGETS, json.dumps({str(k): b[k] for k in sorted(b)}, indent=0, sort_keys=True) + '\n')


def cmd_probe(args):
    stages = [n for n in parse_range(args.stages) if n in set(shipped_numbers())]
    seeds = parse_range(args.seeds)
    records = {}
    for n in stages:
        d = sl.read_record(MAPDATA, n)
        d['moveCount'] = PROBE_MOVES
        records[n] = d
    assets = asset_copy(records)
    try:
        results = run_all(stages, seeds, assets, args.jobs, args.runner, lambda n: PROBE_MOVES)
    finally:
        shutil.rmtree(assets, ignore_errors=True)
    out = {}
    if args.merge and os.path.exists(args.out):
        with open(args.out, encoding='utf-8') as f:
            out = json.load(f)
    for n in stages:
        out[str(n)] = [r['moves_used'] if r['result'] == 'clear' else None for r in results[n]]
    sl.write_text(args.out, json.dumps(out))
    print(f'probe of {len(stages)} stages written to {args.out}')


def normal_missions(d):
    return [i for i, v in enumerate(d['missions']) if v >= 0 and (v % 10000) // 10 == 0]


def fit_one(n, needed, entry, record, handmade):
    """New budget entry for stage n from the moves each seed needed (None: not cleared in the
    probe budget). Answers (entry, settled): settled when no mission change is asked for."""
    lo, hi = budget_range(n)
    mid = (lo + hi) // 2 + 1
    t = target_rate(n)
    k = len(needed)
    done = sorted(x for x in needed if x is not None)
    i = min(k - 1, max(0, math.ceil(t * k - 1e-9) - 1))
    if n <= 10:
        quant = done[-1] + 2 if len(done) == k else None
    else:
        quant = done[i] if i < len(done) else None
    entry = dict(entry)
    scale = entry.get('scale', 1.0)
    has_colour = bool(normal_missions(record))
    if n > 10 and not handmade and done and len(done) * 2 < k and done[-1] <= QUICK_SHARE * hi:
        # A few quick clears and many tries that no number of moves helps: the design is won by
        # a lucky cascade or not at all (a goal the hinted moves seldom reach). Smaller missions
        # do not mend that; it is drawn again.
        return redraw(entry, hi), False
    if quant is not None and lo <= quant <= hi:
        within = [x for x in done if x <= quant]
        median = statistics.median(within)
        if n > 10 and median < HALF_SHARE * quant:
            # The typical clear would leave more than half the budget: more to collect, or, on a
            # built stage whose clears are mostly luck, another design.
            if has_colour and (handmade or len(done) * 10 >= 6 * k):
                entry['scale'] = round(scale * min(2.0, HALF_SHARE * 1.15 * quant / max(1, median)), 3)
                entry['moves'] = quant
                return entry, False
            if not handmade:
                return redraw(entry, hi), False
        entry['moves'] = quant
        return entry, True
    if quant is not None and quant < lo:
        # Too quick for its place: more colour to collect (or a colour mission where none is).
        factor = min(3.0, mid / max(1, quant))
        if not has_colour and not handmade:
            entry['moves'] = lo
            return entry, True
        entry['scale'] = round(scale * factor, 3)
        entry['moves'] = mid
        return entry, False
    # Too slow, or not cleared in the probe budget: less to collect (much less when no seed
    # cleared it at all).
    if quant is not None:
        factor = mid / quant
    else:
        factor = 0.65 if done else 0.4
    if has_colour and scale * factor >= 0.2:
        entry['scale'] = round(scale * factor, 3)
        entry['moves'] = mid
        return entry, False
    # Nothing left to shrink: the generated design is drawn again; a hand design keeps its top budget.
    entry['moves'] = hi
    if not handmade:
        return redraw(entry, hi), False
    return entry, True


def redraw(entry, hi):
    """The entry of the next design of a built stage: its own scale and load start again."""
    out = {'moves': hi, 'variant': entry.get('variant', 0) + 1}
    if 'colours' in entry:
        out['colours'] = entry['colours']
    return out


def apply_handmade(n, entry, base_record):
    """A hand-designed record with the calibrated budget and its colour missions scaled."""
    d = dict(base_record)
    d['moveCount'] = int(entry['moves'])
    scale = entry.get('scale', 1.0)
    missions = list(d['missions'])
    idx = normal_missions(d)
    if not idx and scale > 1.0:
        missions.append(int(round(12 * scale)) * 10000 + (n % 3))
    for i in idx:
        count, rest = missions[i] // 10000, missions[i] % 10000
        missions[i] = max(5, int(round(count * scale))) * 10000 + rest
    d['missions'] = missions
    return d


def handmade_originals():
    """The hand-designed records before any calibration (kept beside budgets.json)."""
    path = os.path.join(HERE, 'handmade_originals.json')
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            return {int(k): v for k, v in json.load(f).items()}
    originals = {n: sl.read_record(MAPDATA, n) for n in sorted(gen.HANDMADE)}
    sl.write_text(path, json.dumps({str(k): v for k, v in originals.items()}, separators=(',', ':')) + '\n')
    return originals


def write_all(budgets):
    originals = handmade_originals()
    for n, base in originals.items():
        if n == 1:
            continue  # the first tutorial stage stays as drawn
        entry = budgets.get(n)
        if entry:
            sl.write_record(MAPDATA, apply_handmade(n, entry, base))
    subprocess.run([sys.executable, os.path.join(HERE, 'generate.py')], check=True)


def cmd_fit(args):
    with open(args.probe, encoding='utf-8') as f:
        probe = {int(k): v for k, v in json.load(f).items()}
    budgets = load_budgets()
    originals = handmade_originals()
    unsettled = []
    for n, needed in sorted(probe.items()):
        if n == 1:
            continue
        handmade = n in gen.HANDMADE
        record = originals[n] if handmade else gen.build(n, budgets).record()
        if handmade and budgets.get(n):
            record = apply_handmade(n, budgets[n], originals[n])
        entry, settled = fit_one(n, needed, budgets.get(n, {}), record, handmade)
        entry['moves'] = max(MIN_MOVES, min(MAX_MOVES, int(entry['moves'])))
        budgets[n] = entry
        if not settled:
            unsettled.append(n)
    save_budgets(budgets)
    write_all(budgets)
    sl.write_text(args.unsettled, ','.join(str(n) for n in unsettled))
    print(f'{len(probe)} stages fitted, {len(unsettled)} to probe again (list in {args.unsettled})')


def record_for(n, entry, originals):
    """The record stage n gets from its budget entry (hand-designed: patched, else built)."""
    if n in gen.HANDMADE:
        return apply_handmade(n, entry, originals[n]) if n != 1 else dict(originals[n])
    return gen.build(n, {n: entry}).record()


def tune_one(n, entry, originals, seeds, rounds):
    """Probe and fit one stage until its budget lands in range: each round plays the stage as
    the entry would build it with the probe budget, then fits. Answers (entry, settled, log)."""
    handmade = n in gen.HANDMADE
    log = []
    for _ in range(rounds):
        record = record_for(n, entry, originals)
        probe = dict(record)
        probe['moveCount'] = TUNE_PROBE_MOVES
        assets = asset_copy({n: probe})
        try:
            runs = play_auto_test(GAME, assets, n, seeds, TUNE_PROBE_MOVES, TUNE_MAX_FRAMES)
        finally:
            shutil.rmtree(assets, ignore_errors=True)
        if runs is None or any(r['result'] == 'refused' for r in runs):
            log.append('no result')
            return entry, False, log
        needed = [r['moves_used'] if r['result'] == 'clear' else None for r in runs]
        log.append(','.join('-' if x is None else str(x) for x in needed))
        new, settled = fit_one(n, needed, entry, record, handmade)
        slow = new.get('scale', 1.0) < entry.get('scale', 1.0) or new.get('variant', 0) != entry.get('variant', 0)
        if not settled and slow and not handmade and new.get('variant', 0) == entry.get('variant', 0):
            # Too slow: lighten the obstacles as well as the colour (the obstacle missions count
            # every placed piece, so a stage bound by its obstacles does not answer to the colour).
            ratio = new.get('scale', 1.0) / entry.get('scale', 1.0)
            new['load'] = max(3, int(round(entry.get('load', 10) * max(0.5, ratio))))
        new['moves'] = max(MIN_MOVES, min(MAX_MOVES, int(new['moves'])))
        entry = new
        if settled:
            return entry, True, log
    return entry, False, log


def write_one(n, entry, originals):
    if n in gen.HANDMADE:
        if n != 1:
            sl.write_record(MAPDATA, apply_handmade(n, entry, originals[n]))
    else:
        st = gen.build(n, {n: entry})
        assert not st.stuck_pieces(), n
        sl.write_record(MAPDATA, st.record())


def cmd_tune(args):
    """Probe and fit the listed stages in a loop, each until its budget is in range or the rounds
    run out; budgets.json and the stage's record are written as each stage is done, so a run
    that is stopped keeps what it finished."""
    shipped = set(shipped_numbers())
    stages = [n for n in parse_range(args.stages) if n in shipped and n != 1 and n not in gen.RESERVED]
    seeds = parse_range(args.seeds)
    budgets = load_budgets()
    originals = handmade_originals()
    unsettled = []
    with cf.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futs = {pool.submit(tune_one, n, budgets.get(n, {}), originals, seeds, args.rounds): n for n in stages}
        for k, f in enumerate(cf.as_completed(futs), 1):
            n = futs[f]
            entry, settled, log = f.result()
            budgets[n] = entry
            if not settled:
                unsettled.append(n)
            save_budgets(budgets)
            write_one(n, entry, originals)
            print(f'  {k}/{len(stages)} stage {n}: {" | ".join(log)} -> {entry}{"" if settled else " (unsettled)"}',
                  flush=True)
    sl.write_text(args.unsettled, ','.join(str(n) for n in sorted(unsettled)))
    print(f'{len(stages)} stages tuned, {len(unsettled)} unsettled (list in {args.unsettled})')


# 4. Measure and the table ------------------------------------------------------------------------------------

def cmd_measure(args):
    stages = [n for n in parse_range(args.stages) if n in set(shipped_numbers())]
    seeds = parse_range(args.seeds)
    moves = {n: sl.read_record(MAPDATA, n)['moveCount'] for n in stages}
    results = run_all(stages, seeds, ASSETS, args.jobs, args.runner, lambda n: moves[n])
    if args.early_seeds and any(n <= 30 for n in stages):
        extra = run_all([n for n in stages if n <= 30], parse_range(args.early_seeds), ASSETS,
                        args.jobs, args.runner, lambda n: moves[n])
        for n, runs in extra.items():
            results[n] += runs
    if args.merge and os.path.exists(args.raw):
        with open(args.raw, encoding='utf-8') as f:
            old = {int(k): v for k, v in json.load(f).items()}
        old.update(results)
        results = old
        stages = sorted(n for n in results if n in moves or n in set(shipped_numbers()))
        for n in stages:
            moves.setdefault(n, sl.read_record(MAPDATA, n)['moveCount'])
    sl.write_text(args.raw, json.dumps({str(n): results[n] for n in stages}))
    write_table(args.out, table_rows(results, stages, moves), star_buckets(results, stages, moves))


def cmd_table(args):
    """The table again from a raw file (for example after a measurement was merged)."""
    with open(args.raw, encoding='utf-8') as f:
        results = {int(k): v for k, v in json.load(f).items()}
    shipped = set(shipped_numbers())
    stages = sorted(n for n in results if n in shipped)
    moves = {n: sl.read_record(MAPDATA, n)['moveCount'] for n in stages}
    write_table(args.out, table_rows(results, stages, moves), star_buckets(results, stages, moves))


STAR_BUCKETS = ((0, 0, 'no move left'), (1, 2, '1-2 left'), (3, 4, '3-4 left'), (5, 99, '5 or more left'))


def star_buckets(results, stages, moves):
    """(label, clears, clears with three stars) by the moves the clear left."""
    out = []
    for a, b, label in STAR_BUCKETS:
        sel = [r for n in stages for r in results[n]
               if r['result'] == 'clear' and a <= moves[n] - r['moves_used'] <= b]
        out.append((label, len(sel), sum(1 for r in sel if r['stars'] >= 3)))
    return out


def table_rows(results, stages, moves):
    rows = []
    for n in stages:
        runs = results[n]
        clears = [r for r in runs if r['result'] == 'clear']
        stalls = sum(1 for r in runs if r['result'] not in ('clear', 'fail'))
        share = statistics.median(r['moves_used'] / moves[n] for r in clears) if clears else None
        three = sum(1 for r in clears if r['stars'] >= 3)
        earlier = not any('via' in r for r in runs)
        rows.append((n, moves[n], len(runs), len(clears), share, three, stalls, earlier))
    return rows


def write_table(path, rows, buckets):
    total_runs = sum(r[2] for r in rows)
    total_clears = sum(r[3] for r in rows)
    three = sum(r[5] for r in rows)
    stalls = sum(r[6] for r in rows)
    after10 = [r for r in rows if r[0] > 10 and r[4] is not None]
    under_half = [r[0] for r in after10 if r[4] < 0.5]
    never = [r[0] for r in rows if r[3] == 0]
    low = [r[0] for r in rows if r[2] and r[3] / r[2] < 0.1]

    def band(a, b):
        sel = [r for r in rows if a <= r[0] <= b]
        runs = sum(r[2] for r in sel)
        cl = sum(r[3] for r in sel)
        shares = [r[4] for r in sel if r[4] is not None]
        return (f'| {a}-{b} | {len(sel)} | {100.0 * cl / runs if runs else 0:.0f} % | '
                f'{statistics.median(shares) * 100 if shares else 0:.0f} % | '
                f'{sum(r[5] for r in sel) * 100.0 / cl if cl else 0:.0f} % |')
    earlier = [r[0] for r in rows if r[7]]
    lines = [
        '# Stage difficulty, measured',
        '',
        'Written by `scripts/stagebuild/calibrate.py measure`: every shipped stage played by the '
        'automatic player (the hinted move at every rest), on the records as they are, each stage '
        'in its own automatic test run (`game --auto-test N --count K --seed S`, whose tries play '
        'as fresh runs of their seeds); plays per stage: '
        + ', '.join(f'{k} for {v} stage{"" if v == 1 else "s"}'
                    for k, v in sorted(collections.Counter(r[2] for r in rows).items()))
        + ' (stages 1-30 get more, and so do the stages nine plays found at one clear or none). '
        'Nine plays tell a stage below 10 % from one at 30 % most of the time, but not always: '
        'a stage at 35 % clears at most one of nine plays one time in eight. The budgets and mission sizes were set from other seeds (the probe), '
        'so these figures are fresh plays, not the fit itself.'
        + (f' The figures of {len(earlier)} stages whose records did not change come from an earlier '
           'measurement (one `--headless` play per seed, on an earlier build of the game).' if earlier else ''),
        '',
        'Stars: the stage lights them at 200, 400 and 600 points per move of its budget. At a clear '
        'every move left becomes a line bomb worth 1,500 points and its blast, about 2,000 a move, '
        'while the cascades of a clear and the specials still on the board often bring 600 a move '
        'without them: most clears that leave no move at all still earn three stars (the line '
        'below). So three stars follow '
        'almost any clear of this player. Budgets and mission sizes cannot change that: a budget '
        'tight enough that most clears leave no move would put the clear rate far under its '
        'target, and even those clears mostly have three stars. The rules were not changed.',
        '',
        f'- plays: {total_runs}, clears: {total_clears} ({100.0 * total_clears / total_runs:.0f} %), '
        f'clears with three stars: {three} ({100.0 * three / max(1, total_clears):.0f} %), stalls: {stalls}',
        '- clears with three stars by the moves the clear left: '
        + '; '.join(f'{label}: {th * 100.0 / cl if cl else 0:.0f} % of {cl}' for label, cl, th in buckets),
        f'- stages after 10 whose median clear uses less than half the budget: {len(under_half)}'
        + (f' ({", ".join(map(str, under_half[:40]))}{" ..." if len(under_half) > 40 else ""})' if under_half else ''),
        f'- stages below 10 % clear rate: {len(low)}'
        + (f' ({", ".join(map(str, low[:60]))}{" ..." if len(low) > 60 else ""})' if low else '')
        + f'; never cleared in these plays: {len(never)}',
        '',
        '| stages | count | clear rate | median share of the budget used | clears with three stars |',
        '|---|---|---|---|---|',
    ]
    for a, b in [(1, 10), (11, 30), (31, 100), (101, 300), (301, 700), (701, 1500), (1501, 2500), (2501, 3600)]:
        lines.append(band(a, b))
    lines += ['', '## Every stage', '',
              '| stage | moves | plays | clears | clear rate | median share used | three stars |',
              '|---|---|---|---|---|---|---|']
    for (n, m, runs, cl, share, th, st, _) in rows:
        lines.append(f'| {n} | {m} | {runs} | {cl} | {100.0 * cl / runs if runs else 0:.0f} % | '
                     f'{"-" if share is None else f"{share * 100:.0f} %"} | {th} |'
                     + (f' {st} stalled' if st else ''))
    sl.write_text(path, '\n'.join(lines) + '\n')
    print(f'table written to {path}')


def cmd_adjust(args):
    """Second pass from a measurement: a stage that cleared in fewer than 15 % of its plays gets
    less to collect and its top budget; one every seed cleared with much to spare gets more.
    Answers the stages changed."""
    with open(args.raw, encoding='utf-8') as f:
        raw = {int(k): v for k, v in json.load(f).items()}
    budgets = load_budgets()
    only = set(parse_range(args.stages)) if args.stages else None
    changed = []
    for n, runs in sorted(raw.items()):
        if n <= 10 or n not in budgets or (only is not None and n not in only):
            continue
        clears = [r for r in runs if r['result'] == 'clear']
        moves = budgets[n]['moves']
        entry = dict(budgets[n])
        scale = entry.get('scale', 1.0)
        lo, hi = budget_range(n)
        if len(clears) < 0.15 * len(runs):
            # Less colour and, on a built stage, fewer obstacles (its obstacle missions count
            # every placed piece); a built design already light is drawn again.
            if n not in gen.HANDMADE and entry.get('load', 10) <= 3 and scale < 0.3:
                entry = {'moves': hi, 'variant': entry.get('variant', 0) + 1}
            else:
                entry['scale'] = round(scale * 0.65, 3)
                if n not in gen.HANDMADE:
                    entry['load'] = max(3, int(round(entry.get('load', 10) * 0.6)))
            entry['moves'] = hi
        elif len(clears) == len(runs) and statistics.median(r['moves_used'] for r in clears) < 0.55 * moves:
            entry['scale'] = round(scale * 1.3, 3)
        else:
            continue
        budgets[n] = entry
        changed.append(n)
    save_budgets(budgets)
    write_all(budgets)
    sl.write_text(args.unsettled, ','.join(str(n) for n in changed))
    print(f'{len(changed)} stages adjusted (list in {args.unsettled})')


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = ap.add_subparsers(dest='cmd', required=True)
    for name in ('probe', 'measure'):
        p = sub.add_parser(name)
        p.add_argument('--stages', default='1-3600')
        p.add_argument('--seeds', default='1-4' if name == 'probe' else '11-14')
        p.add_argument('--jobs', type=int, default=4)
        p.add_argument('--runner', choices=('headless', 'auto'), default='auto')
    sub.choices['probe'].add_argument('--out', default='/tmp/stage-probe.json')
    sub.choices['probe'].add_argument('--merge', action='store_true', help='keep other stages of --out')
    sub.choices['measure'].add_argument('--out', default=os.path.join(ROOT, 'docs', 'StageDifficulty.md'))
    sub.choices['measure'].add_argument('--raw', default='/tmp/stage-measure.json')
    sub.choices['measure'].add_argument('--early-seeds', default='21-26', help='more seeds for stages 1-30')
    sub.choices['measure'].add_argument('--merge', action='store_true',
                                        help='replace only the measured stages in --raw, table of all')
    t = sub.add_parser('tune')
    t.add_argument('--stages', required=True)
    t.add_argument('--seeds', default='101-109')
    t.add_argument('--rounds', type=int, default=4)
    t.add_argument('--jobs', type=int, default=4)
    t.add_argument('--unsettled', default='/tmp/stage-unsettled.txt')
    tb = sub.add_parser('table')
    tb.add_argument('--raw', default='/tmp/stage-measure.json')
    tb.add_argument('--out', default=os.path.join(ROOT, 'docs', 'StageDifficulty.md'))
    a = sub.add_parser('adjust')
    a.add_argument('--raw', default='/tmp/stage-measure.json')
    a.add_argument('--stages', default=None, help='adjust only these stages')
    a.add_argument('--unsettled', default='/tmp/stage-unsettled.txt')
    f = sub.add_parser('fit')
    f.add_argument('--probe', default='/tmp/stage-probe.json')
    f.add_argument('--unsettled', default='/tmp/stage-unsettled.txt')
    args = ap.parse_args()
    {'probe': cmd_probe, 'fit': cmd_fit, 'measure': cmd_measure, 'adjust': cmd_adjust,
     'tune': cmd_tune, 'table': cmd_table}[args.cmd](args)


if __name__ == '__main__':
    main()
