#!/usr/bin/env python3
"""Reads the whole 2048-byte EEPROM through ardulen-cli from ardulen-devsim paced at a baud rate,
for each serial protocol, and prints the elapsed time, the time the bytes need on the wire at
that rate, their ratio, and the PC's turnaround (last byte handed to the PC -> next byte the PC
writes) as the simulator measured it. With --baseline-cli/--baseline-devsim (another build, e.g.
of the commit before a change) both builds run alternately in the same run and the mean times
are compared. With --listing the same read through `param read SYMFILE 0 2047 --out X.epx`
(annotated lines and the EPX file) runs alternately with the plain read, and the ratio of their
mean times is printed."""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

EEPROM = 2048


def wire_bytes(protocol: str, items: int) -> int:
    if protocol == "vira2":
        # Command, address, address again, value back from the PC; four answers from the device.
        return items * 8
    # Telegrams of up to 15 reads: 4 bytes + check; answer: count, values, check.
    total = 0
    while items > 0:
        n = min(items, 15)
        total += 5 + (n + 2)
        items -= n
    return total


def plain_read(link: str) -> list:
    return ["read", "R", "0", str(EEPROM - 1)]


def run(args, protocol: str, cli=None, devsim=None, command=plain_read, firmware=None) -> dict:
    cli = cli or args.cli
    devsim_path = devsim or args.devsim
    link = os.path.join(tempfile.gettempdir(), f"ardulen-bench-{os.getpid()}-{protocol}")
    stats = link + ".stats"
    extra = ["--firmware", firmware] if firmware else []
    devsim = subprocess.Popen([devsim_path, "--protocol", protocol, "--baud", str(args.baud),
                               "--link", link, "--stats", stats] + extra,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(500):
            if os.path.islink(link):
                break
            time.sleep(0.01)
        else:
            raise RuntimeError("ardulen-devsim did not start")
        start = time.monotonic()
        cli = subprocess.run([cli, "--port", link, "--protocol", protocol, "--baud",
                              str(args.baud)] + command(link),
                             capture_output=True, text=True)
        elapsed = time.monotonic() - start
        if cli.returncode != 0:
            raise RuntimeError(f"ardulen-cli failed: {cli.stderr.strip()}")
        lines = cli.stdout.splitlines()
        if len(lines) != EEPROM:
            raise RuntimeError(f"expected {EEPROM} lines, got {len(lines)}")
    finally:
        devsim.terminate()
        devsim.wait(10)
    with open(stats) as f:
        summary = f.read().strip()
    os.remove(stats)
    m = re.search(r"samples=(\d+) mean=(\d+)us median=(\d+)us p99=(\d+)us", summary)
    wire = wire_bytes(protocol, EEPROM) * 10 / args.baud
    return {"elapsed": elapsed, "wire": wire, "samples": int(m.group(1)),
            "mean": int(m.group(2)), "median": int(m.group(3)), "p99": int(m.group(4))}


def main() -> int:
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--cli", required=True)
    p.add_argument("--devsim", required=True)
    p.add_argument("--baud", type=int, default=9600)
    p.add_argument("--protocol", choices=["vira2", "vozuzor"], action="append")
    p.add_argument("--baseline-cli")
    p.add_argument("--baseline-devsim")
    p.add_argument("--repeat", type=int, default=3)
    p.add_argument("--listing", action="store_true",
                   help="compare `param read SYMFILE 0 2047 --out X.epx` with the plain read")
    p.add_argument("--symbols", default=os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "sim", "firmware", "generated",
        "0004240.syc"), help="the symbol file of --listing (the simulated eeprom firmware's)")
    args = p.parse_args()
    if args.listing:
        return listing(args)
    if args.baseline_cli:
        return compare(args)
    print(f"full EEPROM read ({EEPROM} bytes) at {args.baud} baud")
    print(f"{'protocol':10} {'elapsed s':>10} {'wire s':>8} {'ratio':>6} "
          f"{'turnaround median us':>21} {'mean us':>8} {'p99 us':>8} {'samples':>8}")
    failed = False
    for protocol in args.protocol or ["vira2", "vozuzor"]:
        try:
            r = run(args, protocol)
        except (RuntimeError, OSError, subprocess.SubprocessError) as e:
            print(f"{protocol:10} failed: {e}")
            failed = True
            continue
        print(f"{protocol:10} {r['elapsed']:10.2f} {r['wire']:8.2f} {r['elapsed'] / r['wire']:6.2f} "
              f"{r['median']:21} {r['mean']:8} {r['p99']:8} {r['samples']:8}")
    return 1 if failed else 0


def compare(args) -> int:
    builds = [("before", args.baseline_cli, args.baseline_devsim or args.devsim),
              ("after", args.cli, args.devsim)]
    print(f"full EEPROM read ({EEPROM} bytes) at {args.baud} baud, {args.repeat} runs each, "
          "alternating")
    print(f"{'protocol':10} {'build':7} {'mean s':>8} {'min s':>8} {'max s':>8} {'ratio':>6} "
          f"{'turnaround median us':>21} {'p99 us':>8}")
    failed = False
    for protocol in args.protocol or ["vira2", "vozuzor"]:
        times = {name: [] for name, _, _ in builds}
        turn = {name: [] for name, _, _ in builds}
        try:
            for _ in range(args.repeat):
                for name, cli, devsim in builds:
                    r = run(args, protocol, cli, devsim)
                    times[name].append(r["elapsed"])
                    turn[name].append((r["median"], r["p99"]))
        except (RuntimeError, OSError, subprocess.SubprocessError) as e:
            print(f"{protocol:10} failed: {e}")
            failed = True
            continue
        wire = wire_bytes(protocol, EEPROM) * 10 / args.baud
        means = {}
        for name, _, _ in builds:
            t = times[name]
            means[name] = sum(t) / len(t)
            # The median run's turnaround figures: one slow run on a shared machine says little.
            medians = sorted(m for m, _ in turn[name])
            p99s = sorted(p for _, p in turn[name])
            print(f"{protocol:10} {name:7} {means[name]:8.2f} {min(t):8.2f} {max(t):8.2f} "
                  f"{means[name] / wire:6.2f} {medians[len(medians) // 2]:21} "
                  f"{p99s[len(p99s) // 2]:8}")
        change = (means["after"] / means["before"] - 1) * 100
        print(f"{protocol:10} change {change:+.1f} %")
    return 1 if failed else 0


def listing(args) -> int:
    """Plain read and listing read on the same build, alternating, each against a fresh
    simulator of the firmware the symbol file describes."""
    out = os.path.join(tempfile.gettempdir(), f"ardulen-bench-{os.getpid()}.epx")

    def param_read(link: str) -> list:
        return ["param", "read", args.symbols, "0", str(EEPROM - 1), "--out", out]

    kinds = [("read", plain_read), ("listing", param_read)]
    print(f"full EEPROM read ({EEPROM} bytes) at {args.baud} baud, plain read against the "
          f"EPX listing read, {args.repeat} runs each, alternating")
    print(f"{'protocol':10} {'kind':8} {'mean s':>8} {'min s':>8} {'max s':>8}")
    failed = False
    try:
        for protocol in args.protocol or ["vira2", "vozuzor"]:
            times = {name: [] for name, _ in kinds}
            try:
                for _ in range(args.repeat):
                    for name, command in kinds:
                        times[name].append(
                            run(args, protocol, command=command, firmware="eeprom")["elapsed"])
                with open(out, encoding="cp1252") as f:
                    lines = f.read().splitlines()
                if len(lines) != EEPROM + 1:
                    raise RuntimeError(f"listing has {len(lines)} lines, not {EEPROM + 1}")
            except (RuntimeError, OSError, subprocess.SubprocessError) as e:
                print(f"{protocol:10} failed: {e}")
                failed = True
                continue
            means = {}
            for name, _ in kinds:
                t = times[name]
                means[name] = sum(t) / len(t)
                print(f"{protocol:10} {name:8} {means[name]:8.2f} {min(t):8.2f} {max(t):8.2f}")
            print(f"{protocol:10} listing / read {means['listing'] / means['read']:.3f}")
    finally:
        if os.path.exists(out):
            os.remove(out)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
