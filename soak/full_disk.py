#!/usr/bin/env python3
"""A full disk: the board on a small tmpfs of its own is filled up while a caller is in the line
editor; her save must take the board's error path (System Error 61, a line in ERROR.LOG) and leave
no part of a message, no temporary file and no torn index behind; a caller who applies meanwhile is
told the disk is full; once there is room again the next caller posts as ever.

Mounting a tmpfs needs root. Without it the board is instead held to a file size limit while the
caller composes (prlimit on the running board): a write that would grow a file past it fails as a
full disk does; the run says which of the two it used."""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board import Board, wait_until_answered   # noqa: E402
from caller import Line, apply as apply_as       # noqa: E402

PREVIOUS_ERROR = "Error - 62 at 23:58 on 12-19-26 - ORVA\r\n"


def mount_tmpfs(directory):
    if os.geteuid() != 0:
        return False
    return subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16m", "tmpfs", directory],
                          stderr=subprocess.DEVNULL).returncode == 0


def fill(directory):
    """Writes a file until the file system has no room left."""
    fd = os.open(os.path.join(directory, "FILLER"), os.O_WRONLY | os.O_CREAT, 0o644)
    try:
        for size in (65536, 4096, 512, 1):
            try:
                while os.write(fd, b"\0" * size) > 0:
                    pass
            except OSError:
                pass
    finally:
        os.close(fd)


def fail(message, line=None):
    if line is not None:
        sys.stdout.write(bytes(line.got[-1500:]).decode("latin-1") + "\n")
    raise SystemExit("full disk: " + message)


def log_on(port, apply):
    line = wait_until_answered(port, Line)
    line.answer("", "N")
    if apply:
        apply_as(line, "Disk Filler", "fulldisk")
    else:
        line.answer("Please enter your name: ", "disk filler;fulldisk\r")
    line.answer("Display User and System Stats (Y/n)? ", "N")
    return line


def compose_post(line, subject, from_main_menu=True):
    """To the line editor's prompt, with a message typed into base A."""
    if from_main_menu:
        line.answer("MAIN MENU: ", "A")
    line.answer("General Discussion [A]: ", "P")
    line.answer("To  : ", "\r")
    line.answer("Subj: ", subject + "\r")
    line.answer("Correct (Y/n/abort)? ", "Y")
    line.answer("ANSI Screen Editor (N/y)? ", "N")
    line.answer("1  : ", "Written while the disk filled up\r")
    line.answer("2  : ", "\r")
    line.wait_for("LINE EDITOR: ")


def temporaries(home):
    found = []
    for root, _, names in os.walk(home):
        found += [os.path.join(root, n) for n in names if ".orvanet-" in n]
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--starter", required=True)
    parser.add_argument("--size-limit", action="store_true", help="use the file size limit even as root")
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="orvanet-full-disk-")
    disk = os.path.join(work, "disk")
    os.makedirs(disk)
    on_tmpfs = not args.size_limit and mount_tmpfs(disk)
    board = Board(args.program, args.starter, os.path.join(disk, "board"), "2026-12-20T00:10:00", 10)
    try:
        # A board that has logged an error before: its next line fits in the log's last block.
        with open(os.path.join(board.home, "ERROR.LOG"), "w", newline="") as f:
            f.write(PREVIOUS_ERROR if on_tmpfs else "")
        board.start()
        line = log_on(board.port, apply=True)
        compose_post(line, "before the disk fills")
        line.answer("", "S")
        line.wait_for("Message 1 saved.")
        compose_post(line, "when the disk is full", from_main_menu=False)
        with open(os.path.join(board.home, "MSGS", "MBA", "MSG00001"), "rb") as f:
            first = f.read()
        index = open(os.path.join(board.home, "INDEX.MSB"), "rb").read()
        if on_tmpfs:
            fill(disk)
        else:
            subprocess.run(["prlimit", "--pid", str(board.pid), "--fsize=100:"], check=True)
        line.answer("", "S")
        seen = line.wait_for("System Error # 61", " saved.")
        if seen != "System Error # 61":
            fail("a message was reported saved on a full disk", line)
        line.wait_for_close()
        errors = open(os.path.join(board.home, "ERROR.LOG"), newline="").read()
        if not errors.startswith(PREVIOUS_ERROR if on_tmpfs else "") or "Error - 61 at " not in errors:
            fail("ERROR.LOG does not tell of the full disk: %r" % errors)
        messages = sorted(n for n in os.listdir(os.path.join(board.home, "MSGS", "MBA")) if n != ".keep")
        if messages != ["MSG00001"] or open(os.path.join(board.home, "MSGS", "MBA", "MSG00001"), "rb").read() != first:
            fail("the message base changed: %s" % messages)
        now = open(os.path.join(board.home, "INDEX.MSB"), "rb").read()
        if now != index and len(now) != len(index):
            fail("INDEX.MSB is torn: %r" % now)
        if temporaries(board.home):
            fail("temporary files left behind: %s" % temporaries(board.home))
        # Still full: a new caller whose account cannot be written is told why and let go.
        line = wait_until_answered(board.port, Line)
        line.answer("", "N")
        apply_as(line, "Second Filler", "fulldisk", log_on=False)
        line.wait_for("The system is out of disk space; please call again later.")
        line.wait_for_close()
        # Room again: the next caller is served as ever.
        if on_tmpfs:
            os.remove(os.path.join(disk, "FILLER"))
        else:
            subprocess.run(["prlimit", "--pid", str(board.pid), "--fsize=unlimited:"], check=True)
        line = log_on(board.port, apply=False)
        compose_post(line, "after the room came back")
        line.answer("", "S")
        line.wait_for(" saved.")
        line.answer("General Discussion [A]: ", "G")
        line.answer("(N/y/abort)? ", "N")
        line.wait_for_close()
        print("full disk (%s): the save took the error path, ERROR.LOG says %r, nothing half written; "
              "an applicant meanwhile was told why she failed; the next caller posted" % ("a 16 MB tmpfs filled up" if on_tmpfs else "a file size limit instead of a tmpfs",
                                          errors[len(PREVIOUS_ERROR if on_tmpfs else ""):].splitlines()[0]))
    finally:
        board.stop()
        if on_tmpfs:
            subprocess.run(["umount", disk])
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
