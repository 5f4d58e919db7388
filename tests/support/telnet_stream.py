"""What a telnet client keeps of the board's stream: the data, with IAC IAC as one 255 and every
option negotiation and subnegotiation taken out. The caller agrees to nothing by it."""

import select
import time

IAC, SB, SE = 255, 250, 240


def receive(sock, deadline):
    """What the board sends next: bytes, b"" once it has closed the line, None when the deadline passed
    first."""
    left = deadline - time.monotonic()
    if left <= 0 or not select.select([sock], [], [], left)[0]:
        return None
    try:
        return sock.recv(65536)
    except (BlockingIOError, InterruptedError):
        return None if time.monotonic() >= deadline else receive(sock, deadline)
    except OSError:
        return b""


class TelnetStream:
    def __init__(self):
        self.state = "data"

    def data(self, chunk):
        out = bytearray()
        for byte in chunk:
            if self.state == "data":
                if byte == IAC:
                    self.state = "iac"
                else:
                    out.append(byte)
            elif self.state == "iac":
                if byte == IAC:
                    out.append(byte)
                    self.state = "data"
                elif byte == SB:
                    self.state = "sub"
                elif 251 <= byte <= 254:
                    self.state = "option"
                else:
                    self.state = "data"
            elif self.state == "option":
                self.state = "data"
            elif self.state == "sub":
                if byte == IAC:
                    self.state = "subiac"
            elif self.state == "subiac":
                self.state = "data" if byte == SE else "sub"
        return bytes(out)
