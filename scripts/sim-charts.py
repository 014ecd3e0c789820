#!/usr/bin/python3
"""Turns the CSV of a flightdeck-sim run into PNG charts: income and balances on a log scale with
the world unlocks, prestige steps, breaks and resets marked, and the strips' levels."""
import csv
import math
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def read(path):
    with open(path, newline="") as f:
        return [row for row in csv.DictReader(f) if row.get("event") is not None]


def log10(values):
    # Amounts reach 1e300: their logarithms are drawn, as matplotlib's log axis overflows there.
    return [math.log10(v) if v > 0 else float("nan") for v in values]


def mark_events(ax, rows, hours):
    # Dense prestige steps would hide the chart: they are marked while there are few.
    steps = sum(row["event"].count("prestige") for row in rows)
    for row, h in zip(rows, hours):
        for event in filter(None, row["event"].split(";")):
            if "unlocked" in event:
                ax.axvline(h, color="tab:green", alpha=0.5, lw=0.8)
                ax.text(h, 1.0, event.split()[1], transform=ax.get_xaxis_transform(),
                        fontsize=6, color="tab:green", va="bottom", ha="center")
            elif event == "prestige" and steps <= 150:
                ax.axvline(h, color="tab:purple", alpha=0.25, lw=0.5, ls=":")
            elif event == "reset":
                ax.axvline(h, color="tab:red", lw=1.2)


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: sim-charts.py RUN.csv OUT-PREFIX [TITLE]")
    rows = read(sys.argv[1])
    prefix = sys.argv[2]
    title = sys.argv[3] if len(sys.argv) > 3 else sys.argv[1]
    hours = [float(r["hours"]) for r in rows]
    days = max(hours[-1] / 24.0, 1e-9)
    scale, unit = (24.0, "days") if days >= 2 else (1.0, "hours")
    x = [h / scale for h in hours]

    fig, (top, bottom) = plt.subplots(2, 1, figsize=(11, 8), sharex=True,
                                      gridspec_kw={"height_ratios": [3, 2]})
    top.plot(x, log10([float(r["income_per_s"]) for r in rows]), label="income per second",
             lw=0.8)
    top.plot(x, log10([float(r["gold"]) for r in rows]), label="gold", lw=0.8)
    top.plot(x, log10([float(r["diamonds"]) for r in rows]), label="diamonds", lw=0.8)
    top.set_ylabel("log10 of the amount")
    top.legend(loc="upper left", fontsize=8)
    top.set_title(title)
    mark_events(top, rows, x)

    for i in range(5):
        bottom.plot(x, [int(r[f"strip{i}_level"]) + 25 * int(r[f"strip{i}_prestige"])
                        for r in rows], label=f"strip {i}", lw=0.8)
    bottom.plot(x, [int(r["world"]) for r in rows], label="world", color="black", lw=1.2)
    bottom.set_ylabel("level + 25 x prestige step; world")
    bottom.set_xlabel(unit)
    bottom.legend(loc="upper left", fontsize=7, ncol=6)
    mark_events(bottom, rows, x)
    fig.tight_layout()
    fig.savefig(prefix + ".png", dpi=110)
    print(prefix + ".png")


if __name__ == "__main__":
    main()
