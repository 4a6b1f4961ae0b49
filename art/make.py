#!/usr/bin/env python3
"""Remakes the art under assets/. The results are committed, so building the game never needs this."""

import argparse
import importlib
from pathlib import Path

from lowpoly import glb

ASSETS = Path(__file__).resolve().parent.parent / "assets"
MODEL_FAMILIES = ("buildings", "props", "scenery", "units")


def make_models(family):
    folder = ASSETS / "models" / family
    folder.mkdir(parents=True, exist_ok=True)
    files = {folder / f"{name}.glb": glb.encode(model)
             for name, model in importlib.import_module(f"models.{family}").models()}
    for stale in set(folder.glob("*.glb")) - set(files):
        stale.unlink()
    for path, data in files.items():
        path.write_bytes(data)
    print(f"{family}: {len(files)} models")


def make_audio():
    importlib.import_module("audio").make(ASSETS / "audio")


def main():
    subjects = (*MODEL_FAMILIES, "audio")
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("subjects", nargs="*", metavar="SUBJECT", help=f"{', '.join(subjects)} (default: all)")
    chosen = parser.parse_args().subjects or subjects
    for unknown in set(chosen) - set(subjects):
        parser.error(f"unknown subject {unknown!r}")
    for subject in chosen:
        if subject == "audio":
            make_audio()
        else:
            make_models(subject)


if __name__ == "__main__":
    main()
