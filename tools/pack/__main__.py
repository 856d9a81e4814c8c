"""Builds the default asset pack from the sources in assets/, redoing only what changed."""

import argparse
import os
import sys
from pathlib import Path

sys.path[0] = str(Path(__file__).resolve().parent.parent)

from pack import PackError, paths
from pack.build import build


def main():
    parser = argparse.ArgumentParser(prog="tools/pack", description=__doc__)
    parser.add_argument("--out", type=Path, default=paths.OUT, help="the folder to fill")
    parser.add_argument("--sources", type=Path, default=paths.SOURCES, help="the folder to read")
    # The CPUs this process may use, which a container or taskset can make fewer than the machine has.
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)), help="files made at once")
    options = parser.parse_args()
    try:
        build(options.sources.resolve(), options.out.resolve(), max(1, options.jobs))
    except PackError as error:
        sys.exit(f"assets: {error}")
    except KeyboardInterrupt:
        sys.exit(130)


main()
