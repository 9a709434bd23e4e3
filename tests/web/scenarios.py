#!/usr/bin/env python3
"""Plays every driver scenario (tests/scripts/*.txt) with the native
headless game and with its WebAssembly build under node, each on a fresh
data folder, and checks that both print the same event stream and leave
the same data folder behind.

Usage: tests/web/scenarios.py NATIVE_BINARY NODE_JS [SCENARIO...]

The streams are compared line by line after the one text that must differ
is made the same: the data folder's path. A scenario that runs on the
system clock (no --clock) may store "now" (a visit's date): two runs a
second apart store different times, so the data folders are compared with
those times blanked. A scenario may name "{server}" in its options; both
runs then meet the same local web server, as the native scenario test's
(the internet check at /check, the configuration document at /ads.json,
an analytics collector at /collect and one that refuses at /refuse).
The analytics upload queue is not compared: it holds what had not been
posted yet when the run ended, and that depends on how long each post
took on the wire, not on the game.
"""
import filecmp
import http.server
import os
import pathlib
import re
import shlex
import subprocess
import sys
import tempfile
import threading

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPTS = ROOT / "tests" / "scripts"
TIMEOUT_S = 300
# Written by the network's timing, not by the game (see above).
NOT_COMPARED = {"analytics-upload.jsonl"}
STORED_TIME = re.compile(rb"\d\d/\d\d/\d{4} \d\d:\d\d:\d\d")


class Served(http.server.BaseHTTPRequestHandler):
    def do_GET(self):  # noqa: N802 (the server's own name)
        if self.path == "/check":
            self.send_response(204)
            self.send_header("Access-Control-Allow-Origin", "*")
            self.end_headers()
            return
        if self.path == "/ads.json":
            body = (SCRIPTS / "served" / "ads.json").read_bytes()
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Access-Control-Allow-Origin", "*")
            self.end_headers()
            self.wfile.write(body)
            return
        self.send_response(404)
        self.end_headers()

    def do_POST(self):  # noqa: N802
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self.send_response({"/collect": 200, "/refuse": 503}.get(self.path, 404))
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *args):
        pass


def scenario_args(script):
    first = script.read_text(encoding="utf-8").split("\n", 1)[0]
    tag = "# args:"
    return shlex.split(first[len(tag):]) if first.startswith(tag) else []


def run(command, data_dir, args, script):
    full = command + ["--headless", "--data-dir", str(data_dir), *args, "--script", str(script)]
    done = subprocess.run(full, capture_output=True, text=True, timeout=TIMEOUT_S, check=False)
    return done.returncode, done.stdout.replace(str(data_dir), "{data}")


def same_folders(a, b, blank_times):
    """The files whose contents or presence differ between two folders."""
    differ = []
    compared = filecmp.dircmp(a, b)
    differ += [n for n in compared.left_only + compared.right_only if n not in NOT_COMPARED]
    for name in compared.common_files:
        if name in NOT_COMPARED:
            continue
        left, right = (a / name).read_bytes(), (b / name).read_bytes()
        if blank_times:
            left, right = STORED_TIME.sub(b"{time}", left), STORED_TIME.sub(b"{time}", right)
        if left != right:
            differ.append(name)
    for sub in compared.common_dirs:
        differ += [f"{sub}/{d}" for d in same_folders(a / sub, b / sub, blank_times)]
    return differ


def first_difference(a, b):
    la, lb = a.splitlines(), b.splitlines()
    for i, (x, y) in enumerate(zip(la, lb)):
        if x != y:
            return f"line {i + 1}:\n  native: {x}\n  node:   {y}"
    return f"lengths differ: native {len(la)} lines, node {len(lb)} lines"


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    native = [sys.argv[1]]
    node = ["node", sys.argv[2]]
    names = sys.argv[3:] or sorted(p.stem for p in SCRIPTS.glob("*.txt"))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Served)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = f"http://127.0.0.1:{server.server_address[1]}"
    failures = 0
    for name in names:
        script = SCRIPTS / f"{name}.txt"
        args = [a.replace("{server}", base) for a in scenario_args(script)]
        with tempfile.TemporaryDirectory() as tmp:
            native_dir, node_dir = pathlib.Path(tmp, "native"), pathlib.Path(tmp, "node")
            native_rc, native_out = run(native, native_dir, args, script)
            node_rc, node_out = run(node, node_dir, args, script)
            problems = []
            if native_rc != 0 or node_rc != 0:
                problems.append(f"exit codes: native {native_rc}, node {node_rc}")
            if native_out != node_out:
                problems.append("event streams differ at " + first_difference(native_out, node_out))
            native_dir.mkdir(exist_ok=True)
            node_dir.mkdir(exist_ok=True)
            if differ := same_folders(native_dir, node_dir, blank_times="--clock" not in args):
                problems.append("data folders differ: " + ", ".join(differ))
        print(("ok   " if not problems else "FAIL ") + name, flush=True)
        for p in problems:
            print("     " + p)
        failures += bool(problems)
    server.shutdown()
    print(f"{len(names) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
