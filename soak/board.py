"""The real program serving a working copy of the starter board on its telnet line, as a service
runs it: no terminal, standard input empty, a session of its own."""
import os
import shutil
import signal
import socket
import subprocess
import time


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Board:
    def __init__(self, program, starter, home, clock_start, clock_rate):
        self.program = os.path.abspath(program)
        self.home = home
        if os.path.exists(home):
            shutil.rmtree(home)
        shutil.copytree(starter, home)
        self.port = free_port()
        self.env = {k: v for k, v in os.environ.items() if not k.startswith("ORVANET_")}
        self.env.update({"ORVANET_COM1": "telnet:127.0.0.1:%d" % self.port,
                         "ORVANET_CLOCK_RATE": str(clock_rate), "ORVANET_CLOCK_START": clock_start})
        self.process = None
        self.starts = 0

    def start(self):
        self.starts += 1
        screen = open(os.path.join(self.home, "screen.out"), "ab")
        self.process = subprocess.Popen([self.program], cwd=self.home, env=self.env, stdin=subprocess.DEVNULL,
                                        stdout=screen, stderr=subprocess.STDOUT, start_new_session=True)
        screen.close()

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process is not None and self.process.poll() is None

    def kill(self):
        """SIGKILL to the board and everything it started (a transfer driver, a door)."""
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait()

    def stop(self):
        if not self.running():
            return
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.kill()

    # What the running board holds of the machine.
    def descriptors(self):
        fds = {}
        for fd in os.listdir("/proc/%d/fd" % self.pid):
            try:
                fds[int(fd)] = os.readlink("/proc/%d/fd/%s" % (self.pid, fd))
            except OSError:
                pass
        return fds

    def children(self):
        kids = []
        for task in os.listdir("/proc/%d/task" % self.pid):
            try:
                with open("/proc/%d/task/%s/children" % (self.pid, task)) as f:
                    kids += f.read().split()
            except OSError:
                pass
        return kids

    def memory_kb(self):
        with open("/proc/%d/status" % self.pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0


def wait_until_answered(port, line_class, limit=90):
    """Dials until the board answers with its first question: by then it is done with the call before
    and its files are written. A caller who comes while it is still hanging up hears BUSY or nothing
    and dials again."""
    deadline = time.monotonic() + limit
    last = None
    while time.monotonic() < deadline:
        try:
            line = line_class(port, limit=max(1, deadline - time.monotonic()))
        except Exception as e:   # noqa: BLE001 - no answer yet
            last = e
            time.sleep(0.1)
            continue
        try:
            line.wait_for("Would you like Ansi Color/Graphics (ENTER=No)? ", limit=20)
            return line
        except Exception as e:   # noqa: BLE001 - busy or dropped with the old call
            last = e
            line.hang_up()
            time.sleep(0.1)
    raise RuntimeError("the board never answered again: %s" % last)
