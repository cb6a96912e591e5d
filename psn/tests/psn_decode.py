#!/usr/bin/env python3
"""Decodes PosiStageNet v2 datagrams (one per file) from the byte layout alone.

For every file it prints "packet", then every chunk depth first as
"chunk <depth> id=0x<id> len=<data length> sub=<0|1>", then what the packet says:
"header ...", "system <name>" and "tracker <id> ..." lines. Numbers use the %.9g form.
"""
import struct
import sys

INFO_PACKET = 0x6756
DATA_PACKET = 0x6755
VECTOR_FIELDS = {0: "pos", 1: "speed", 2: "ori", 4: "accel", 5: "trgtPos"}


def chunks(data, start, end):
    """Splits data[start:end] into (id, data start, data length, has sub-chunks)."""
    found = []
    at = start
    while at < end:
        if at + 4 > end:
            raise ValueError("cut chunk header at %d" % at)
        (word,) = struct.unpack_from("<I", data, at)
        chunk_id, length, sub = word & 0xFFFF, (word >> 16) & 0x7FFF, word >> 31
        if at + 4 + length > end:
            raise ValueError("chunk 0x%x at %d runs past its parent" % (chunk_id, at))
        found.append((chunk_id, at + 4, length, sub))
        at += 4 + length
    return found


def walk(data, start, end, depth, out):
    for chunk_id, begin, length, sub in chunks(data, start, end):
        out.append("chunk %d id=0x%x len=%d sub=%d" % (depth, chunk_id, length, sub))
        if sub:
            walk(data, begin, begin + length, depth + 1, out)


def number(value):
    return "%.9g" % value


def header(data, begin, length):
    if length < 12:
        raise ValueError("short packet header")
    timestamp, high, low, frame, count = struct.unpack_from("<QBBBB", data, begin)
    return "header timestamp=%d version=%d.%d frame=%d count=%d" % (timestamp, high, low, frame, count)


def text(data, begin, length):
    return data[begin:begin + length].decode("utf-8", errors="replace")


def data_tracker(data, tracker_id, begin, length):
    parts = ["tracker %d" % tracker_id]
    for field_id, at, size, _ in chunks(data, begin, begin + length):
        if field_id in VECTOR_FIELDS and size >= 12:
            values = struct.unpack_from("<fff", data, at)
            parts.append("%s=%s" % (VECTOR_FIELDS[field_id], ",".join(number(v) for v in values)))
        elif field_id == 3 and size >= 4:
            parts.append("status=%s" % number(struct.unpack_from("<f", data, at)[0]))
        elif field_id == 6 and size >= 8:
            parts.append("timestamp=%d" % struct.unpack_from("<Q", data, at)[0])
    return " ".join(parts)


def info_tracker(data, tracker_id, begin, length):
    names = [text(data, at, size) for chunk_id, at, size, _ in chunks(data, begin, begin + length)
             if chunk_id == 0]
    return "tracker %d name=%s" % (tracker_id, names[0] if names else "")


def decode(data):
    out = ["packet"]
    walk(data, 0, len(data), 0, out)
    (word,) = struct.unpack_from("<I", data, 0)
    kind = word & 0xFFFF
    length = (word >> 16) & 0x7FFF
    for chunk_id, begin, size, _ in chunks(data, 4, 4 + length):
        if chunk_id == 0:
            out.append(header(data, begin, size))
        elif kind == INFO_PACKET and chunk_id == 1:
            out.append("system " + text(data, begin, size))
        elif (kind, chunk_id) in ((INFO_PACKET, 2), (DATA_PACKET, 1)):
            read = info_tracker if kind == INFO_PACKET else data_tracker
            for tracker_id, at, tracker_size, _ in chunks(data, begin, begin + size):
                out.append(read(data, tracker_id, at, tracker_size))
    return out


def main(paths):
    for path in paths:
        with open(path, "rb") as source:
            print("\n".join(decode(source.read())))


if __name__ == "__main__":
    main(sys.argv[1:])
