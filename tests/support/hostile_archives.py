#!/usr/bin/env python3
"""Archives a hostile uploader would make: members named with paths, links, pipes, and members far
larger than their archive.

    hostile_archives.py OUT.ZIP|OUT.ARJ MEMBERS-AS-JSON

MEMBERS is a list of [kind, name, ...]:
    ["file", name, text]            text as Latin-1 code points, so any byte value fits
    ["repeat", name, text, count]   text repeated count times, compressed (a bomb)
    ["link", name, target]          a symbolic link
    ["hardlink", name, target]      ARJ only: a hard link to target, which need not be in the archive
    ["fifo", name]                  ARJ only: a named pipe

ZIP archives are written by zipfile; ARJ archives by arj itself from stand-in files, whose names (and
hard link targets) are then rewritten in the headers with their checksums, since arj never stores a
name with a path that leaves the archive's root.
"""
import json
import os
import stat
import struct
import subprocess
import sys
import tempfile
import zipfile
import zlib


def content(member):
    kind = member[0]
    if kind == "file":
        return member[2].encode("latin-1")
    if kind == "repeat":
        return member[2].encode("latin-1") * member[3]
    return b""


def write_zip(path, members):
    with zipfile.ZipFile(path, "w") as archive:
        for member in members:
            info = zipfile.ZipInfo(member[1], date_time=(2026, 12, 1, 12, 0, 0))
            info.create_system = 3
            if member[0] == "link":
                info.external_attr = (stat.S_IFLNK | 0o777) << 16
                archive.writestr(info, member[2])
                continue
            if member[0] not in ("file", "repeat"):
                raise SystemExit("a zip holds no " + member[0])
            info.external_attr = (stat.S_IFREG | 0o644) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, content(member))


def rewrite_arj(data, names, targets, dropped):
    """The archive with member names and hard link targets replaced, and the dropped members left out."""
    out = bytearray()
    at = 0
    main = True
    while True:
        if data[at:at + 2] != b"\x60\xea":
            raise SystemExit("not an ARJ header at %d" % at)
        size = struct.unpack_from("<H", data, at + 2)[0]
        if size == 0:
            out += data[at:]
            return bytes(out)
        basic = bytearray(data[at + 4:at + 4 + size])
        at += 4 + size + 4
        first = basic[0]
        end = basic.index(0, first)
        name = bytes(basic[first:end])
        if not main and name in names:
            new = names[name]
            struct.pack_into("<H", basic, 24, new.rfind(b"/") + 1)   # where the name follows its path
            basic = basic[:first] + new + basic[end:]
        header = b"\x60\xea" + struct.pack("<H", len(basic)) + basic + struct.pack("<I", zlib.crc32(basic))
        while True:
            extended = struct.unpack_from("<H", data, at)[0]
            at += 2
            if extended == 0:
                header += b"\0\0"
                break
            ext = bytes(data[at:at + extended])
            at += extended + 4
            # A UNIX special file's block: "U", 0, then a byte whose low five bits count the target's bytes.
            if ext[:1] == b"U" and ext[3:] in targets:
                target = targets[ext[3:]]
                ext = ext[:2] + bytes([(ext[2] & 0xE0) | len(target)]) + target
            header += struct.pack("<H", len(ext)) + ext + struct.pack("<I", zlib.crc32(ext))
        stored = b""
        if not main:
            packed = struct.unpack_from("<I", basic, 12)[0]
            stored = data[at:at + packed]
            at += packed
        if main or name not in dropped:
            out += header + stored
        main = False


def write_arj(path, members):
    with tempfile.TemporaryDirectory() as work:
        stand_ins = []
        names = {}
        targets = {}
        dropped = set()
        for number, member in enumerate(members):
            kind = member[0]
            stand_in = "m%03d" % number
            if kind == "hardlink":
                partner = "t%03d" % number
                with open(os.path.join(work, partner), "wb") as f:
                    f.write(b"partner")
                stand_ins.append(partner)
                dropped.add(partner.encode())
                targets[partner.encode()] = member[2].encode("latin-1")
                os.link(os.path.join(work, partner), os.path.join(work, stand_in))
            elif kind == "link":
                os.symlink(member[2], os.path.join(work, stand_in))
            elif kind == "fifo":
                os.mkfifo(os.path.join(work, stand_in))
            else:
                with open(os.path.join(work, stand_in), "wb") as f:
                    f.write(content(member))
            stand_ins.append(stand_in)
            names[stand_in.encode()] = member[1].encode("latin-1")
        made = os.path.join(work, "made.arj")
        subprocess.run(["arj", "a", "-a1", "-y", made] + stand_ins, cwd=work, check=True, stdout=subprocess.DEVNULL)
        with open(made, "rb") as f:
            data = f.read()
    with open(path, "wb") as f:
        f.write(rewrite_arj(data, names, targets, dropped))


def main():
    path, members = sys.argv[1], json.loads(sys.argv[2])
    if path.upper().endswith(".ARJ"):
        write_arj(path, members)
    else:
        write_zip(path, members)


if __name__ == "__main__":
    main()
