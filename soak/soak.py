#!/usr/bin/env python3
"""The soak: many calls on the real program's telnet line by scripted callers who apply, log on, post,
reply, send mail, list, download and upload with lrzsz, and run the door, and who drop the line at
random points, some in the middle of a transfer, an editor or a yes/no question. With --kill the
board is also killed (SIGKILL) at random moments while it writes, and started again.

Afterwards the board's files are checked against what the callers did (soak_check, built from the
board's own formats), and the running board's descriptors, children and memory against what it had
after the first ten calls. A fixed seed, printed, makes a run reproduce its callers' choices."""
import argparse
import hashlib
import os
import random
import re
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board import Board, wait_until_answered   # noqa: E402
from caller import Gone, Line, transfer        # noqa: E402

BASES = {"A": "General Discussion", "B": "Computers & Tech", "C": "Programming", "D": "Games & Doors",
         "E": "For Sale & Wanted", "F": "Ideas for the Board"}
SECTION_PROMPT = "UL/DL [General Files]: "
MORE = "-- More: ENTER goes on, SPACE stops --"
WORDS = ("modem baud carrier sysop upload zmodem ansi door bulletin packet node echo relay mailbox "
         "archive batch ratio handle caller session terminal parity").split()


class Dropped(Exception):
    """The caller hung up on purpose."""


class Killed(Exception):
    """The board was killed under the caller."""


def letters(n, width):
    s = ""
    for _ in range(width):
        s = chr(ord("a") + n % 26) + s
        n //= 26
    return s


class Ledger:
    """What the callers did, as soak_check reads it: one tab-separated line per thing the board must
    hold, and the counters as ranges (a call cut by a kill may or may not have been counted)."""

    COUNTERS = ("logons", "posts", "uploads", "downloads", "newusers", "recorded")

    def __init__(self, path):
        self.path = path
        self.lines = []
        self.low = dict.fromkeys(self.COUNTERS, 0)
        self.high = dict.fromkeys(self.COUNTERS, 0)

    def add(self, *fields):
        self.lines.append("\t".join(str(f) for f in fields))

    def count(self, counter, certain=True):
        self.high[counter] += 1
        if certain:
            self.low[counter] += 1

    def write(self):
        with open(self.path, "w") as f:
            for line in self.lines:
                f.write(line + "\n")
            for c in self.COUNTERS:
                f.write("count\t%s\t%d\t%d\n" % (c, self.low[c], self.high[c]))


class Soak:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.work = args.work
        os.makedirs(self.work, exist_ok=True)
        self.board = Board(args.program, args.starter, os.path.join(self.work, "board"),
                           "2026-12-20T00:10:00", args.clock_rate)
        self.sent = os.path.join(self.work, "sent")
        os.makedirs(self.sent, exist_ok=True)
        self.ledger = Ledger(os.path.join(self.work, "ledger.tsv"))
        self.users = []          # dicts: name, password, uploaded, downloaded
        self.catalogue = [(1, 136, None), (2, 113, None)]   # (number, size, local copy) in section A
        self.applications = 0
        self.uploads = 0
        self.figures = {"calls": 0, "completed": 0, "drops": 0, "kills": 0, "transfer drops": 0,
                        "editor drops": 0, "question drops": 0, "restarts after kill": 0}
        self.kill_armed = None
        self.call_killed = False
        self.notes = {}          # what the checks after kills said, and how often
        self.pending = []        # counters the board saves when the call ends: certain unless it was killed

    # -- the board's life ----------------------------------------------------------------------------

    def arm_kill(self):
        """In the kill variant, after a key that makes the board write: sometimes a SIGKILL a random
        moment later, while the writes are on their way."""
        if not self.args.kill or self.kill_armed or self.rng.random() > self.args.kill_chance:
            return
        delay = self.rng.uniform(0.0, 0.9)

        def kill():
            if self.board.running():
                self.board.kill()
                self.call_killed = True
        self.kill_armed = threading.Timer(delay, kill)
        self.kill_armed.start()

    def settle_kill(self):
        if self.kill_armed:
            self.kill_armed.join()
            self.kill_armed = None
        return self.call_killed

    def after_call(self):
        killed = self.settle_kill()
        for counter in self.pending:
            self.ledger.count(counter, certain=not killed)
        self.pending = []
        if killed:
            self.figures["kills"] += 1
            self.reread_catalogue()
            self.check(after_kill=True)
            self.board.start()
            self.figures["restarts after kill"] += 1
            self.call_killed = False

    def reread_catalogue(self):
        """A kill may have come before or after an upload was catalogued: the numbers are taken afresh
        from the board's catalogue (its first two lines, name and size, of each 128-byte record)."""
        with open(os.path.join(self.board.home, "FILES", "A", "XFERFILE.DAT"), "rb") as f:
            data = f.read()
        self.catalogue = []
        for n in range(len(data) // 128):
            name, size = data[n * 128:(n + 1) * 128].split(b"\r\n")[:2]
            local = os.path.join(self.sent, name.decode("latin-1"))
            self.catalogue.append((n + 1, int(size), local if os.path.exists(local) else None))

    def check(self, after_kill=False):
        self.ledger.write()
        command = [self.args.checker, self.board.home, self.ledger.path, self.sent]
        if after_kill:
            command.append("--after-kill")
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0:
            sys.stdout.write(result.stdout + result.stderr)
            raise SystemExit("soak: the board's files are not right%s (seed %d)" %
                             (" after a kill" if after_kill else "", self.args.seed))
        for line in result.stdout.splitlines():
            if line.startswith("soak_check: note: "):
                note = re.sub(r"[0-9A-Za-z]{6} is", "XXXXXX is", line[len("soak_check: note: "):])
                self.notes[note] = self.notes.get(note, 0) + 1
        return result.stdout

    # -- a caller's moves ----------------------------------------------------------------------------

    def drop_here(self, line, chance, kind):
        if self.rng.random() < chance:
            self.figures[kind] += 1
            line.hang_up()
            raise Dropped(kind)

    def logon(self, line, user):
        line.answer("Please enter your name: ", "%s;%s\r" % (user["name"].lower(), user["password"]))
        line.answer("Display User and System Stats (Y/n)? ", "N")
        self.ledger.count("logons")
        self.pending.append("recorded")
        self.to_main_menu(line)

    def to_main_menu(self, line):
        while True:
            seen = line.wait_for("MAIN MENU: ", "Press RETURN: ", "EMAIL: ", MORE)
            if seen == "MAIN MENU: ":
                line.mark -= len(seen)   # the next move answers it
                return
            line.type({"Press RETURN: ": "\r", "EMAIL: ": "A", MORE: "\r"}[seen])

    def log_off(self, line):
        line.answer("MAIN MENU: ", "G")
        line.wait_for("(N/y/abort)? ")
        self.drop_here(line, self.args.drop_chance / 3, "question drops")
        line.answer("", "N")
        self.arm_kill()
        line.wait_for_close()

    def compose(self, line, subject, reply=False):
        """From "Subj: " to the line editor's prompt after the body; the body typed."""
        line.wait_for("Subj: ")
        self.drop_here(line, self.args.drop_chance / 4, "editor drops")
        line.answer("", ("" if reply else subject) + "\r")
        line.wait_for("Correct (Y/n/abort)? ")
        self.drop_here(line, self.args.drop_chance / 4, "question drops")
        line.answer("", "Y")
        line.answer("ANSI Screen Editor (N/y)? ", "N")
        body = [" ".join(self.rng.choice(WORDS) for _ in range(self.rng.randint(2, 6))).capitalize()
                for _ in range(self.rng.randint(1, 4))]
        for n, text in enumerate(body, 1):
            line.wait_for("%d  : " % n)
            if n > 1:
                self.drop_here(line, self.args.drop_chance / 4, "editor drops")
            line.answer("", text + "\r")
        line.answer("%d  : " % (len(body) + 1), "\r")
        line.wait_for("LINE EDITOR: ")
        self.drop_here(line, self.args.drop_chance / 5, "editor drops")
        return body

    def save_key(self, line, key, done):
        """Types a key that makes the board write and waits for its word that it did. The board may
        write before its echo leaves, and a kill armed earlier in the call may still come, so from the
        key on the result is unknown (Gone) until that word arrives."""
        line.answer("", key)
        self.arm_kill()
        line.wait_for(done)

    def pick_user(self, fits=None):
        users = [u for u in self.users if fits is None or fits(u)]
        return self.rng.choice(users) if users else None

    # -- the calls -----------------------------------------------------------------------------------

    def apply(self, line):
        self.applications += 1
        user = {"name": "Soak " + letters(self.applications, 4).capitalize(), "password": "pass" + letters(
            self.applications, 4), "uploaded": 0, "downloaded": 0}
        line.answer("Please enter your name: ", "new\r")
        line.answer("Apply for System Usership (Y/n)? ", "Y")
        line.answer("Apply for System Usership (Y/n)? ", "Y")
        answers = [("Name      : ", user["name"]), ("Computer  : ", "soak rig"), ("City      : ", "springfield"),
                   ("State     : ", "il"), ("Zip Code  : ", "62701"), ("Area Code : ", "217"),
                   ("Phone No. : ", "5550100"), ("Password  : ", user["password"])]
        for n, (prompt, text) in enumerate(answers):
            line.wait_for(prompt)
            if n:
                self.drop_here(line, self.args.drop_chance / len(answers), "question drops")
            line.answer("", text + "\r")
        line.wait_for("Is the above data correct (Y/n)? ")
        self.drop_here(line, self.args.drop_chance / 4, "question drops")
        try:
            self.save_key(line, "Y", "Are you ready to log on (Y/n)? ")
        except Gone:
            # Killed while it wrote: the account may or may not be there.
            if self.args.kill:
                self.ledger.add("maybe-user", user["name"])
                self.ledger.count("newusers", certain=False)
            raise
        self.ledger.count("newusers")
        self.users.append(user)
        self.ledger.add("user", user["name"], user["password"])
        self.drop_here(line, self.args.drop_chance / 4, "question drops")
        line.answer("", "Y")
        line.answer("Display User and System Stats (Y/n)? ", "N")
        self.ledger.count("logons")
        self.pending.append("recorded")
        self.to_main_menu(line)

    def open_base(self, line):
        """From the main menu into a base picked at random; its letter."""
        base = self.rng.choice(sorted(BASES))
        line.answer("MAIN MENU: ", "A")
        line.wait_for("]: ")
        line.answer("", "S")
        line.answer("Select Message Section: ", base)
        return base

    def post(self, line, user):
        base = self.open_base(line)
        line.answer("[%s]: " % base, "P")
        line.answer("To  : ", "\r")
        subject = " ".join(self.rng.choice(WORDS) for _ in range(self.rng.randint(1, 3)))
        body = self.compose(line, subject)
        self.saved(line, "message", base, user, subject, body)
        line.answer("[%s]: " % base, "M")

    def saved(self, line, kind, base, user, subject, body):
        """The save key, then the message's number once the board says it is saved."""
        try:
            self.save_key(line, "S", " saved.")
        except Gone:
            if self.args.kill:
                self.ledger.add("maybe-" + kind, base, user["name"], subject, "|".join(body))
                self.ledger.count("posts", certain=False)
            raise
        at = line.got.rfind(b" saved.")
        number = int(line.got[:at].rsplit(b"Message ", 1)[1])
        self.ledger.add(kind, base, number, user["name"], subject, "|".join(body))
        self.pending.append("posts")

    def reply(self, line, user):
        base = self.open_base(line)
        line.answer("[%s]: " % base, "N")
        seen = line.wait_for("MESSAGE READ: ", "[%s]: " % base)
        if seen != "MESSAGE READ: ":
            line.answer("", "M")
            return
        line.type("R")
        line.wait_for("To  : ")
        body = self.compose(line, "", reply=True)
        self.saved(line, "reply", base, user, "", body)
        line.answer("MESSAGE READ: ", "Q")

    def mail(self, line, user):
        to = self.pick_user(lambda u: u is not user)
        if to is None:
            return self.post(line, user)
        line.answer("MAIN MENU: ", "E")
        line.answer("Send Email to: ", to["name"].lower() + "\r")
        subject = " ".join(self.rng.choice(WORDS) for _ in range(self.rng.randint(1, 3)))
        body = self.compose(line, subject)
        try:
            self.save_key(line, "S", "Email sent.")
        except Gone:
            if self.args.kill:
                self.ledger.add("maybe-letter", to["name"], user["name"], subject, "|".join(body))
            raise
        self.ledger.add("letter", to["name"], user["name"], subject, "|".join(body))

    def open_section(self, line):
        line.answer("MAIN MENU: ", "X")
        if line.wait_for("UL/DL [All]: ", SECTION_PROMPT) != SECTION_PROMPT:
            line.answer("", "S")
            line.answer("Select Transfer Section: ", "A")
            line.wait_for(SECTION_PROMPT)

    def leave_section(self, line):
        line.answer(SECTION_PROMPT, "M")

    def list_files(self, line, user):
        self.open_section(line)
        line.answer("", "L")
        while line.wait_for("Total files: ", MORE) == MORE:
            self.drop_here(line, self.args.drop_chance / 4, "question drops")
            line.type("\r")
        line.wait_for(SECTION_PROMPT)
        line.mark -= len(SECTION_PROMPT)
        self.leave_section(line)

    def transfer_cut(self, size):
        """Where a caller drops the line in the middle of a transfer of size bytes, if she does."""
        if size > 20000 and self.rng.random() < self.args.drop_chance / 2:
            return self.rng.randint(1000, size // 2)
        return None

    def upload(self, line, user):
        self.uploads += 1
        name = "SK%06d.BIN" % self.uploads
        size = self.rng.choice([self.rng.randint(1, 4096), self.rng.randint(4096, 65536),
                                self.rng.randint(65536, 400000)])
        data = self.rng.randbytes(size)
        local = os.path.join(self.sent, name)
        with open(local, "wb") as f:
            f.write(data)
        self.open_section(line)
        line.answer("", "U")
        line.answer("File Name  : ", name + "\r")
        line.answer("Description: ", "Soak upload of %d bytes\r" % size)
        line.wait_for("Enter Send mode now. Ctrl X will Abort.")
        cut = self.transfer_cut(size)
        self.arm_kill()
        with tempfile.TemporaryDirectory(dir=self.work) as scratch:
            os.link(local, os.path.join(scratch, "upload.bin"))
            status = transfer(line, ["sz", "-b", "-q", "upload.bin"], scratch, cut_after=cut)
        if status is None:
            self.figures["transfer drops"] += 1
            self.ledger.add("cut-upload", name)
            line.hang_up()
            raise Dropped("transfer drops")
        try:
            line.wait_for("Bytes Recvd   : %d\r\n" % size)
            line.wait_for("Total UL Bytes: ")
        except Gone:
            if self.args.kill:
                self.ledger.add("maybe-upload", name, hashlib.sha256(data).hexdigest())
                self.ledger.count("uploads", certain=False)
            raise
        user["uploaded"] += size
        self.ledger.add("upload", name, hashlib.sha256(data).hexdigest())
        self.pending.append("uploads")
        self.catalogue.append((len(self.catalogue) + 1, size, local))
        self.leave_section(line)

    def download(self, line, user):
        allowance = (user["uploaded"] + 1024) * 100 - user["downloaded"] - 1
        choices = [c for c in self.catalogue if c[2] and c[1] <= allowance]
        if not choices:
            return self.upload(line, user)
        number, size, local = self.rng.choice(choices)
        self.open_section(line)
        line.answer("", "D")
        # A kill can leave the board's count of her bytes and the callers' own apart.
        if line.wait_for("Download File #: ", "Download ratio exceeded") != "Download File #: ":
            return self.leave_section(line)
        line.answer("", "%d\r" % number)
        line.answer("DL Command: ", "D")
        line.wait_for("Enter Receive mode now. Ctrl X twice will Abort.")
        cut = self.transfer_cut(size)
        self.arm_kill()
        with tempfile.TemporaryDirectory(dir=self.work) as scratch:
            status = transfer(line, ["rz", "-b", "-q"], scratch, cut_after=cut)
            if status is None:
                self.figures["transfer drops"] += 1
                line.hang_up()
                raise Dropped("transfer drops")
            try:
                line.wait_for("Total DL Bytes: ")
            except Gone:
                if self.args.kill:
                    self.ledger.count("downloads", certain=False)
                raise
            got = os.path.join(scratch, os.path.basename(local))
            with open(got, "rb") as f, open(local, "rb") as g:
                if f.read() != g.read():
                    raise SystemExit("soak: download of %s arrived changed (seed %d)" % (local, self.args.seed))
        user["downloaded"] += size
        self.pending.append("downloads")
        self.leave_section(line)

    def door(self, line, user):
        line.answer("MAIN MENU: ", "D")
        line.answer("DOOR MENU: ", "hello\r")
        line.wait_for("Type a line and press ENTER: ")
        self.drop_here(line, self.args.drop_chance / 2, "question drops")
        line.type("soak was here\r")
        line.wait_for("You typed: soak was here")
        line.answer("DOOR MENU: ", "q\r")

    # -- the run -------------------------------------------------------------------------------------

    def one_call(self, number):
        line = wait_until_answered(self.board.port, Line)
        try:
            line.answer("", "N")
            if number < 3 or not self.users or self.rng.random() < 0.08:
                self.apply(line)
                user = self.users[-1]
            else:
                user = self.pick_user()
                self.logon(line, user)
            moves = self.rng.choices([self.post, self.reply, self.mail, self.list_files, self.download,
                                      self.upload, self.door], weights=[3, 2, 2, 1, 2, 2, 1],
                                     k=self.rng.randint(1, 3))
            for move in moves:
                move(line, user)
            self.log_off(line)
            self.figures["completed"] += 1
        except Dropped:
            self.figures["drops"] += 1
        except Gone:
            if not self.settle_kill():
                raise SystemExit("soak: call %d went wrong (seed %d): %s" % (number, self.args.seed, sys.exc_info()[1]))
        finally:
            line.hang_up()
        self.after_call()

    def run(self):
        try:
            self.calls()
        finally:
            self.board.stop()   # a run that stops on a fault leaves its board directory, not its board

    def calls(self):
        print("soak: seed %d, %d calls%s, board in %s" % (self.args.seed, self.args.calls,
                                                         ", with kills" if self.args.kill else "", self.board.home),
              flush=True)
        started = time.monotonic()
        self.board.start()
        baseline = None
        for n in range(1, self.args.calls + 1):
            if time.monotonic() - started > self.args.time_limit:
                raise SystemExit("soak: over the time limit after %d calls (seed %d)" % (n - 1, self.args.seed))
            self.figures["calls"] += 1
            self.one_call(n)
            if n == 10 or (baseline is None and n == self.args.calls):
                baseline = self.machine()
            if n % 50 == 0:
                print("soak: %d calls, %s" % (n, self.summary()), flush=True)
        wait_until_answered(self.board.port, Line).hang_up()
        final = self.machine()
        self.board.stop()
        # After kills the end is judged as after a kill: what the last killed call did may or may not be in.
        report = self.check(after_kill=self.args.kill)
        print(report, end="")
        for note, times in sorted(self.notes.items()):
            print("soak: after kills, %d times: %s" % (times, note))
        print("soak: after ten calls %s; at the end %s" % (baseline, final))
        problems = self.compare(baseline, final)
        if problems:
            raise SystemExit("soak: the board's hold on the machine changed: %s (seed %d)" % (problems, self.args.seed))
        print("soak: %s in %.0f s, nothing lost (seed %d)" % (self.summary(), time.monotonic() - started,
                                                             self.args.seed))

    def machine(self):
        """The board's descriptors, children and resident memory while it waits for a call. After a
        kill it is a new process, so the figures of the board then running are compared."""
        wait_until_answered(self.board.port, Line).hang_up()
        time.sleep(0.5)
        kinds = [re.sub(r":\[\d+\]$", "", target) for target in self.board.descriptors().values()]
        return {"pid": self.board.pid, "descriptors": sorted(kinds),
                "children": self.board.children(), "memory kB": self.board.memory_kb()}

    def compare(self, before, after):
        problems = []
        if before["descriptors"] != after["descriptors"]:
            problems.append("descriptors %s then %s" % (before["descriptors"], after["descriptors"]))
        if after["children"]:
            problems.append("children left: %s" % after["children"])
        # Memory: the heap settles after the first calls; a leak grows with every call.
        if before["pid"] == after["pid"] and after["memory kB"] > before["memory kB"] + self.args.memory_slack:
            problems.append("memory %d kB then %d kB" % (before["memory kB"], after["memory kB"]))
        return problems

    def summary(self):
        self.figures["keys typed again"] = Line.retypes
        return ", ".join("%s %d" % item for item in self.figures.items() if item[1] or item[0] in ("drops", "kills"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--checker", required=True)
    parser.add_argument("--starter", required=True)
    parser.add_argument("--calls", type=int, default=int(os.environ.get("SOAK_CALLS", 1000)))
    parser.add_argument("--seed", type=int, default=int(os.environ.get("SOAK_SEED", 0)) or None)
    parser.add_argument("--kill", action="store_true", help="kill the board at random moments while it writes")
    parser.add_argument("--kill-chance", type=float, default=0.25, help="of a kill after a key that makes it write")
    parser.add_argument("--drop-chance", type=float, default=0.4, help="about the share of calls that drop")
    parser.add_argument("--clock-rate", type=int, default=10)
    parser.add_argument("--time-limit", type=float, default=float(os.environ.get("SOAK_SECONDS", 3 * 3600)))
    parser.add_argument("--memory-slack", type=int, default=1024, help="kB the resident memory may grow")
    parser.add_argument("--work", help="where the board and the callers' files go (kept)")
    args = parser.parse_args()
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1, 2 ** 31)
    if args.work is None:
        args.work = os.path.join(tempfile.gettempdir(), "orvanet-soak-%d%s" % (args.seed, "-kill" if args.kill else ""))
    Soak(args).run()


if __name__ == "__main__":
    main()
