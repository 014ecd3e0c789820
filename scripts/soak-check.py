#!/usr/bin/env python3
"""Checks the two reports of scripts/soak and prints what the run reached.

    soak-check.py RUN.json RESTART.json

RUN.json is the report of the long run, RESTART.json that of one frame of the game started
again from the run's save. Exits 1 when a check fails.
"""
import json
import math
import sys

# Resident memory may wander by this much without counting as growth.
RSS_SLACK_SHARE = 0.02
RSS_SLACK_KB = 2048
FIRST_HOUR = 3600


def not_finite(value, path="report"):
    """Every place in a report where a number is missing or not finite."""
    if value is None or value in ("NaN", "Infinity", "-Infinity"):
        yield path
    elif isinstance(value, float) and not math.isfinite(value):
        yield path
    elif isinstance(value, dict):
        for key, item in value.items():
            yield from not_finite(item, path + "." + key)
    elif isinstance(value, list):
        for index, item in enumerate(value):
            yield from not_finite(item, "%s[%d]" % (path, index))


def differences(a, b, path="saved"):
    """Where two saved-figure trees differ (the reports round balances as the save does)."""
    if isinstance(a, dict) and isinstance(b, dict):
        for key in sorted(set(a) | set(b)):
            if key not in a or key not in b:
                yield "%s.%s: only in one of them" % (path, key)
            else:
                yield from differences(a[key], b[key], path + "." + key)
    elif isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            yield "%s: %d against %d entries" % (path, len(a), len(b))
        for index, (x, y) in enumerate(zip(a, b)):
            yield from differences(x, y, "%s[%d]" % (path, index))
    elif a != b:
        yield "%s: %r against %r" % (path, a, b)


def growth(samples):
    """The figures that still rise in the last third of the samples after the first hour."""
    later = [s for s in samples if s["gameSeconds"] >= FIRST_HOUR]
    if len(later) < 3:
        return None
    cut = len(later) * 2 // 3
    before, last = later[:cut], later[cut:]
    grown = []
    rss_before = max(s["residentKB"] for s in before)
    rss_last = max(s["residentKB"] for s in last)
    if rss_last > rss_before * (1 + RSS_SLACK_SHARE) + RSS_SLACK_KB:
        grown.append("resident memory %d KB -> %d KB" % (rss_before, rss_last))
    names = sorted({name for s in later for name in s["pools"]})
    for name in names:
        most_before = max(s["pools"].get(name, 0) for s in before)
        most_last = max(s["pools"].get(name, 0) for s in last)
        if most_last > most_before:
            grown.append("pool %s %d -> %d instances" % (name, most_before, most_last))
    return grown


def main(run_path, restart_path):
    run = json.load(open(run_path))
    restart = json.load(open(restart_path))
    failures = []

    if run["errors"]["count"]:
        failures.append("%d error lines, the first: %s" % (
            run["errors"]["count"], " | ".join(run["errors"]["first"])))
    for name, report in (("run", run), ("restart", restart)):
        bad = list(not_finite(report))
        if bad:
            failures.append("%s report: not a finite number at %s" % (name, ", ".join(bad[:10])))
    grown = growth(run.get("samples", []))
    if grown:
        failures.append("still growing after the first hour: " + "; ".join(grown))
    diff = list(differences(run["saved"], restart["saved"]))
    if diff:
        failures.append("the save did not load back: " + "; ".join(diff[:10]))

    player = run.get("player", {})
    saved = run["saved"]
    print("  reached world %d (highest %d), gold %.6g, income %.6g per second, %d departures" % (
        saved["world"], saved["maxUnlockedWorld"], saved["gold"], run["incomePerSecond"],
        run["departures"]))
    print("  %d purchases, %d offers missed; by kind: %s" % (
        player.get("purchases", 0), player.get("missed", 0),
        ", ".join("%s %d" % item for item in sorted(player.get("byKind", {}).items()))))
    print("  resident memory at the end %d KB; %d warning lines" % (
        run.get("residentKB", 0), run["warnings"]["count"]))
    if grown is None:
        print("  growth: the run is too short to judge growth after its first hour")
    if run.get("missingLayouts"):
        print("  windows without a layout yet (not counted as errors): " +
              ", ".join(run["missingLayouts"]))
    for failure in failures:
        print("  FAIL " + failure)
    if not failures:
        print("  ok   no errors, finite figures, no growth, the save loads back")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
