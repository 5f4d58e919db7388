"""A scripted caller on the board's telnet line, and the caller's end of a transfer with lrzsz."""
import os
import select
import socket
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from telnet_stream import IAC, TelnetStream, receive  # noqa: E402

WILL, DO, BINARY = 251, 253, 0

PATIENCE = 45          # seconds a caller waits for a prompt before she gives up on the call
RETYPE_AFTER = 6       # a key lost because the prompt emptied the input is typed again after this


class Gone(Exception):
    """The call ended before the prompt came: the board closed the line, or it never answered."""


class Line:
    """One TCP connection to the board. Everything received is kept; prompts are looked for after the
    one answered last, so an old prompt on the screen is never taken for a new one."""

    def __init__(self, port, limit=PATIENCE):
        deadline = time.monotonic() + limit
        while True:
            try:
                self.sock = socket.create_connection(("127.0.0.1", port), timeout=5)
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise Gone("no answer on port %d" % port)
                time.sleep(0.05)
        self.sock.setblocking(False)
        self.got = bytearray()
        self.mark = 0
        self.closed = False

    def read_some(self, deadline):
        data = None if self.closed else receive(self.sock, deadline)
        if not data:
            self.closed = self.closed or data == b""
            return False
        self.got += data
        return True

    def wait_for(self, *texts, limit=PATIENCE):
        """The first of the texts to arrive after the mark; the mark moves past it. Gone otherwise."""
        wanted = [t.encode("latin-1") for t in texts]
        deadline = time.monotonic() + limit
        while True:
            found = [(self.got.find(w, self.mark), w) for w in wanted]
            found = [(at, w) for at, w in found if at >= 0]
            if found:
                at, w = min(found)
                self.mark = at + len(w)
                return w.decode("latin-1")
            if not self.read_some(deadline):
                if self.closed or time.monotonic() >= deadline:
                    raise Gone("waiting for %r; the last bytes: %r" % (texts, bytes(self.got[-300:])))

    def sees(self, text, limit=PATIENCE):
        return self.wait_for(text, limit=limit)

    def type(self, keys):
        try:
            self.sock.setblocking(True)
            self.sock.sendall(keys.encode("latin-1"))
        except OSError:
            self.closed = True
        finally:
            self.sock.setblocking(False)

    retypes = 0   # keys typed again, over all calls

    def answer(self, prompt, keys):
        """Types the keys once the prompt has come, again until the board echoes something."""
        self.wait_for(prompt)
        for attempt in range(10):
            Line.retypes += attempt > 0
            before = len(self.got)
            self.type(keys)
            deadline = time.monotonic() + RETYPE_AFTER
            while not self.got[before:].strip(b"\a") and self.read_some(deadline):
                pass
            if self.got[before:].strip(b"\a"):
                return
            if self.closed:
                raise Gone("closed at %r" % prompt)
        raise Gone("no echo at %r" % prompt)

    def wait_for_close(self, limit=PATIENCE):
        deadline = time.monotonic() + limit
        while not self.closed and time.monotonic() < deadline:
            self.read_some(deadline)
        return self.closed

    def hang_up(self):
        try:
            self.sock.close()
        except OSError:
            pass
        self.closed = True


def apply(line, name, password, log_on=True):
    """From the name prompt through the new-user application and, with log_on, the logon it leads to."""
    line.answer("Please enter your name: ", "new\r")
    line.answer("Apply for System Usership (Y/n)? ", "Y")
    line.answer("Apply for System Usership (Y/n)? ", "Y")
    for prompt, text in [("Name      : ", name), ("Computer  : ", "soak rig"), ("City      : ", "springfield"),
                         ("State     : ", "il"), ("Zip Code  : ", "62701"), ("Area Code : ", "217"),
                         ("Phone No. : ", "5550100"), ("Password  : ", password)]:
        line.answer(prompt, text + "\r")
    line.answer("Is the above data correct (Y/n)? ", "Y")
    if log_on:
        line.answer("Are you ready to log on (Y/n)? ", "Y")


def _escape(data):
    return data.replace(b"\xff", b"\xff\xff")


def transfer(line, command, directory, cut_after=None, limit=120):
    """Runs an lrzsz command at the caller's end of the line, its bytes crossing with the escaping a
    telnet client does. With cut_after, the caller's program is killed once that many bytes have
    crossed the line in either direction: a transfer dropped in the middle. Returns the program's
    exit status, or None when it was cut."""
    program = subprocess.Popen(command, cwd=directory, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    to_board = bytearray([IAC, WILL, BINARY, IAC, DO, BINARY])
    to_program = bytearray()
    decoder = TelnetStream()
    out_fd, in_fd = program.stdout.fileno(), program.stdin.fileno()
    os.set_blocking(out_fd, False)
    os.set_blocking(in_fd, False)
    crossed = 0
    program_open = True
    deadline = time.monotonic() + limit
    try:
        while True:
            if program.poll() is not None and not program_open and (not to_board or line.closed):
                break
            if time.monotonic() > deadline:
                program.kill()
                program.wait()
                return program.returncode
            readers = [line.sock] if not line.closed else []
            if program_open:
                readers.append(out_fd)
            writers = []
            if to_board and not line.closed:
                writers.append(line.sock)
            if to_program and program_open:
                writers.append(in_fd)
            r, w, _ = select.select(readers, writers, [], 0.1)
            if line.sock in r:
                try:
                    data = line.sock.recv(65536)
                    if not data:
                        line.closed = True
                    to_program += decoder.data(data)
                    crossed += len(data)
                except BlockingIOError:
                    pass
                except OSError:
                    line.closed = True
            if out_fd in r:
                try:
                    data = os.read(out_fd, 65536)
                    if data:
                        to_board += _escape(data)
                    else:
                        program_open = False
                except BlockingIOError:
                    pass
            if line.sock in w:
                try:
                    n = line.sock.send(to_board)
                    crossed += n
                    del to_board[:n]
                except BlockingIOError:
                    pass
                except OSError:
                    line.closed = True
            if in_fd in w:
                try:
                    n = os.write(in_fd, to_program)
                    del to_program[:n]
                except BlockingIOError:
                    pass
                except OSError:
                    program_open = False
            if cut_after is not None and crossed >= cut_after:
                program.kill()
                program.wait()
                return None
            if line.closed and program.poll() is None and not to_program:
                program.kill()
        program.wait()
        return program.returncode
    finally:
        for f in (program.stdin, program.stdout):
            try:
                f.close()
            except OSError:
                pass

