#!/usr/bin/env python3
"""Writes the sample exercise files of data/vokabeln from the readable texts beside this script.

Each text line holds one record, six fields separated by "|"; lines starting with "#" are notes.
An exercise file has six lines per record, CR LF line ends, and every Windows-1252 byte shifted by one.
"""
import pathlib
import sys

OFFSET = 1
here = pathlib.Path(__file__).resolve().parent
target = here.parents[2] / "data" / "vokabeln"


def records(text_file):
    for line in text_file.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("|")
        if len(fields) != 6:
            sys.exit(f"{text_file.name}: six fields expected: {line}")
        yield fields


for text_file in sorted(here.glob("*.txt")):
    body = bytearray()
    for fields in records(text_file):
        for field in fields:
            body += bytes(b + OFFSET for b in field.encode("cp1252")) + b"\r\n"
    (target / (text_file.stem + ".wlq")).write_bytes(bytes(body))
    print(text_file.stem + ".wlq", len(body) // 1, "bytes")
