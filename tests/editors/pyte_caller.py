#!/usr/bin/python3
"""A caller on the telnet line whose terminal is the pyte emulator: an 80 x 25 ANSI screen.

Usage: pyte_caller.py [--answer-cursor] PORT DUMP_PREFIX PROMPT KEYS [PROMPT KEYS ...]

With --answer-cursor the terminal answers a cursor position request (ESC [ 6 n) as an 8-bit terminal
does: it shows each byte as one character. Each step waits for its prompt in what the board sent after the prompt of the step before, writes
the terminal's screen as it stands to DUMP_PREFIX + the step's number (1, 2, ...: 25 rows of 80
characters, latin-1), then types the keys, again until the board answers, as a prompt drops keys
that come before it listens. After the last step the board is to hang up. Exit status 0 when every
step was reached and the board hung up; else 1, with what was received on standard error. Either
way the data received (telnet negotiation taken out) is written to DUMP_PREFIX + "stream".
"""
import os
import socket
import sys
import time

import pyte

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from telnet_stream import TelnetStream, receive  # noqa: E402

PATIENCE = 30.0
RETYPE_AFTER = 6.0


class AnsweringScreen(pyte.Screen):
    """A screen whose answers to the board's requests go back over the line."""

    def __init__(self, columns, lines, sock):
        super().__init__(columns, lines)
        self.sock = sock

    def write_process_input(self, data):
        self.sock.sendall(data.encode("latin-1"))


class Caller:
    def __init__(self, port, answer_cursor):
        deadline = time.monotonic() + PATIENCE
        while True:
            try:
                self.sock = socket.create_connection(("127.0.0.1", port))
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.05)
        self.telnet = TelnetStream()
        self.received = b""
        self.closed = False
        self.screen = AnsweringScreen(80, 25, self.sock) if answer_cursor else pyte.Screen(80, 25)
        self.stream = pyte.Stream(self.screen)

    def read_some(self, deadline):
        chunk = None if self.closed else receive(self.sock, deadline)
        if not chunk:
            self.closed = self.closed or chunk == b""
            return False
        text = self.telnet.data(chunk)
        self.received += text
        self.stream.feed(text.decode("latin-1"))
        return True

    def wait_for(self, text, start):
        deadline = time.monotonic() + PATIENCE
        while self.received.find(text, start) < 0:
            if not self.read_some(deadline):
                return -1
        return self.received.find(text, start)

    def type_until_answered(self, keys):
        for _ in range(10):
            before = len(self.received)
            self.sock.sendall(keys)
            deadline = time.monotonic() + RETYPE_AFTER
            while len(self.received.rstrip(b"\a")) <= before and self.read_some(deadline):
                pass
            if len(self.received.rstrip(b"\a")) > before:
                return True
        return False

    def dump(self, path):
        with open(path, "w", encoding="latin-1") as f:
            f.write("\n".join(self.screen.display) + "\n")


def main(argv):
    answer_cursor = len(argv) > 1 and argv[1] == "--answer-cursor"
    if answer_cursor:
        argv = argv[:1] + argv[2:]
    port, prefix, steps = int(argv[1]), argv[2], argv[3:]
    caller = Caller(port, answer_cursor)
    try:
        return call(caller, prefix, steps)
    finally:
        with open(prefix + "stream", "wb") as f:
            f.write(caller.received)


def call(caller, prefix, steps):
    start = 0
    for number, at in enumerate(range(0, len(steps), 2), start=1):
        prompt = steps[at].encode("latin-1")
        keys = steps[at + 1].encode("latin-1")
        found = caller.wait_for(prompt, start)
        if found < 0:
            sys.stderr.write("step %d: never saw %r\n" % (number, prompt))
            break
        start = found + len(prompt)
        caller.dump(prefix + str(number))
        if not caller.type_until_answered(keys):
            sys.stderr.write("step %d: no answer to %r\n" % (number, keys))
            break
    else:
        deadline = time.monotonic() + PATIENCE
        while not caller.closed and caller.read_some(deadline):
            pass
        if caller.closed:
            return 0
        sys.stderr.write("the board did not hang up\n")
    sys.stderr.write(caller.received.decode("latin-1"))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
