#!/usr/bin/env bash
# Kills `duel autoplay` at random moments and checks that its save keeps every level's
# reward exactly once: never lost, never paid twice, and that the save always reads.
#
#   scripts/kill-trial.sh [KILLS] [DUEL]     (default: 20 kills, build/default/app/duel)
#
# One save folder for the whole trial: each run continues from what the last one left,
# is stopped by SIGKILL (one in ten SIGTERM, one in ten SIGINT, treated alike) at a
# random moment (half of the time a moment just after the save shows a level won, on
# the level-end screen), and the save is then read and checked against what the run recorded
# (its event trace, and the analytics lines it appended, both written as they happen):
#
# - the save reads: prefs.json parses as a store and nothing was moved aside as damaged;
# - lost: the run saved a level as won (CurrentLevel moved on) and the save holds that
#   level's reward neither as owed (UnclaimedReward) nor paid: no level-end claim
#   followed the level's last "LevelCompleted";
# - paid twice: the reward is still owed though the claim that pays it saved the coins
#   (the balance is past the claim's starting balance), or the next run's payment of
#   what was owed pays another amount, onto another balance, or leaves it owed.
#
# Prints "kills tried / rewards lost / paid twice / unreadable saves", and how many kills
# came while a level's reward was owed (on the level-end screen), and exits 1 when any
# of the faults is not 0. KILL_TRIAL_SEED picks the moments (default 1);
# KILL_TRIAL_ASSETS plays other assets (default the program's own).
set -euo pipefail
cd "$(dirname "$0")/.."

kills="${1:-20}"
duel="${2:-build/default/app/duel}"
if ! [[ "$kills" =~ ^[0-9]+$ ]] || ((kills < 1)); then
    echo "usage: scripts/kill-trial.sh [KILLS] [DUEL]" >&2
    exit 2
fi
if [[ ! -x "$duel" ]]; then
    echo "scripts/kill-trial.sh: $duel is not a program; build first (scripts/build.sh)" >&2
    exit 2
fi

exec python3 - "$kills" "$duel" <<'EOF'
import json, os, random, signal, subprocess, sys, tempfile, time

kills, duel = int(sys.argv[1]), sys.argv[2]
rng = random.Random(int(os.environ.get("KILL_TRIAL_SEED", "1")))
work = tempfile.mkdtemp(prefix="kill-trial-")
save = os.path.join(work, "save")
os.makedirs(save)
prefs = os.path.join(save, "prefs.json")
analytics = os.path.join(save, "analytics.jsonl")
faults = {"lost": 0, "twice": 0, "unreadable": 0}
log = []


def fault(kind, text):
    faults[kind] += 1
    log.append(f"{kind}: {text}")


def read_save():
    """(level, balance, owed) of the save, or None when it does not read."""
    if not os.path.exists(prefs):
        return (1, 0.0, 0.0)
    try:
        with open(prefs) as f:
            doc = json.load(f)
        entries = doc["entries"]
        assert doc["format"] == "duel-prefs"
        value = lambda key, default: entries[key]["value"] if key in entries else default
        return (int(value("CurrentLevel", 1)), float(value("CoinBalance", 0)),
                float(value("UnclaimedReward", 0)))
    except Exception:  # any fault is an unreadable save
        return None


def lines(path, offset=0):
    if not os.path.exists(path):
        return []
    with open(path, "rb") as f:
        f.seek(offset)
        out = []
        for raw in f.read().splitlines():
            try:
                out.append(json.loads(raw))
            except ValueError:
                pass  # the line being written when the run was killed
        return out


def transactions(entries, source=None):
    return [e for e in entries if e.get("name") == "Transaction" and
            (source is None or e["properties"]["source"] == source)]


def stop(proc):
    """Signals the run at a random moment; 1 when it was still running to be stopped."""
    if rng.random() < 0.5:
        time.sleep(rng.uniform(0.02, 0.9))  # any moment
    else:
        # Just after a level is saved as won: the moments on the level-end screen.
        deadline = time.monotonic() + 5.0
        while proc.poll() is None and time.monotonic() < deadline:
            now = read_save()
            if now is not None and now[0] > before[0]:
                break
            time.sleep(0.001)
        time.sleep(rng.uniform(0.0, 0.06))
    roll = rng.random()
    sig = signal.SIGTERM if roll < 0.1 else signal.SIGINT if roll < 0.2 else signal.SIGKILL
    stopped = 0
    if proc.poll() is None:
        proc.send_signal(sig)
        stopped = 1
    try:
        proc.wait(timeout=30)
    except subprocess.TimeoutExpired:
        proc.kill()  # a signal it ignored: the kill that follows is the trial's
        proc.wait()
    return stopped


before = read_save()
tried = 0
owing = 0  # kills that left a reward owed: the moments the save must carry it
run = 0
while tried < kills:
    run += 1
    trace = os.path.join(work, f"trace-{run}.jsonl")
    offset = os.path.getsize(analytics) if os.path.exists(analytics) else 0
    seed = rng.randrange(1, 1_000_000)
    assets = ["--assets", os.environ["KILL_TRIAL_ASSETS"]] if os.environ.get("KILL_TRIAL_ASSETS") else []
    proc = subprocess.Popen(
        [duel, *assets, "--save-dir", save, "--seed", str(seed), "--trace", trace, "autoplay",
         "--levels", "1000"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        stopped = stop(proc)
    finally:
        if proc.poll() is None:  # the trial itself was interrupted: leave no game running
            proc.kill()
            proc.wait()
    tried += stopped
    if not stopped and proc.returncode != 0:
        print(f"kill trial: run {run} (seed {seed}) failed by itself with exit code "
              f"{proc.returncode}; the save folder is kept in {work}")
        sys.exit(1)

    moved = [n for n in os.listdir(save) if n.startswith("prefs.json.corrupt")]
    after = read_save()
    if after is None or moved:
        fault("unreadable", f"run {run}: the save does not read ({moved or 'prefs.json'})")
        break  # nothing below can be judged; the trial stops here
    events = lines(trace)
    appended = lines(analytics, offset)

    # The start's payment of what the last run left owed: once, of that amount, onto
    # that balance; without it the save is as the last run left it.
    level0, balance0, owed0 = before
    paid = transactions(appended, "claimUnclaimedReward")
    if owed0 > 0:
        if paid:
            p = paid[0]["properties"]
            if len(paid) > 1 or p["quantity"] != owed0 or p["total_balance"] != balance0:
                fault("twice", f"run {run}: paid {[t['properties'] for t in paid]} "
                               f"for {owed0} owed on a balance of {balance0}")
        elif after != before:
            fault("twice", f"run {run}: the save moved on {before} -> {after} "
                           "without paying what was owed")
    elif paid:
        fault("twice", f"run {run}: paid {paid[0]['properties']} with nothing owed")

    # The last level saved as won in this run: its reward is owed or its claim saved it.
    level, balance, owed = after
    if level > level0:
        won = [e for e in events if e["event"] == "LevelCompleted" and e["level"] == level - 1]
        claims = []
        if won:
            claims = [t for t in transactions(appended, "claimClaimButton")
                      if t["gameTime"] >= won[-1]["time"]]
        if owed <= 0 and not claims:
            fault("lost", f"run {run}: level {level - 1} saved as won, "
                          f"its reward neither owed nor claimed ({after})")
        if owed > 0 and claims and balance != claims[-1]["properties"]["total_balance"]:
            fault("twice", f"run {run}: {owed} still owed after the claim "
                           f"{claims[-1]['properties']} saved a balance of {balance}")
    owing += owed > 0
    if balance < 0:
        fault("lost", f"run {run}: a negative balance {balance}")
    before = after

print(f"kill trial: {tried} kills tried / {faults['lost']} rewards lost / "
      f"{faults['twice']} paid twice / {faults['unreadable']} unreadable saves "
      f"({owing} kills left a reward owed; {run} runs reached level {before[0]}, "
      f"balance {before[1]:.0f})")
for line in log[:20]:
    print("  " + line)
if any(faults.values()):
    print(f"kill trial: the save folder is kept in {work}")
    sys.exit(1)
subprocess.run(["rm", "-rf", work], check=False)
EOF
