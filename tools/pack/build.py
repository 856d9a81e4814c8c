"""Brings the output folder up to date with the sources."""

import fcntl
import importlib
import json
import os
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

from . import faces, packages, paths, pictures, registry
from .errors import PackError


class Ledger:
    """What earlier builds left in an output folder. It lives there, so the two move together."""

    def __init__(self, out):
        self._file = out / ".ledger"
        try:
            saved = json.loads(self._file.read_text())
        except (OSError, ValueError):
            saved = {}
        self.stamp = saved.get("stamp")  # of the last build, if it finished
        self.keys = saved.get("keys", {})  # file name -> key of the job that made it
        self.sources = saved.get("sources", {})  # file name -> where it is declared

    def save(self):
        partial = self._file.with_suffix(".partial")
        partial.write_text(json.dumps({"stamp": self.stamp, "keys": self.keys, "sources": self.sources}))
        partial.replace(self._file)


def build(sources, out, workers):
    """Makes what is new or changed and removes what is no longer declared."""
    out.mkdir(parents=True, exist_ok=True)
    paths.STATE.mkdir(parents=True, exist_ok=True)
    with open(paths.STATE / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        ledger, stamp = Ledger(out), _stamp(sources)
        present = set(os.listdir(out))
        if ledger.stamp == stamp and present >= ledger.keys.keys():
            return

        started = time.monotonic()
        packages.install()
        faces.install()
        jobs = _load(sources)
        ledger.stamp = None
        ledger.sources = {name: os.path.relpath(job.source, sources)
                          for job in jobs for name in job.names}
        for name in ledger.keys.keys() - ledger.sources.keys():
            (out / name).unlink(missing_ok=True)
            del ledger.keys[name]
        stale = [job for job in jobs
                 if any(name not in present or ledger.keys.get(name) != job.key for name in job.names)]
        # Should the build be killed, these files may be of either version.
        ledger.keys.update({name: None for job in stale for name in job.names})
        ledger.save()
        try:
            _make_all(stale, out, workers, ledger)
            ledger.stamp = stamp
        finally:
            ledger.save()
        made = sum(len(job.names) for job in stale)
        print(f"assets: made {made} of {len(ledger.keys)} files in {time.monotonic() - started:.1f} s")


def _files_under(folder):
    for parent, folders, files in os.walk(folder):
        folders[:] = sorted(name for name in folders if name not in ("__pycache__", "node_modules"))
        yield from (Path(parent, name) for name in sorted(files) if not name.startswith("."))


def _stamp(sources):
    """Changes when any source or the tool is touched; costs no reading."""
    files = [*_files_under(sources), *_files_under(paths.TOOL)]
    return registry.digest(repr([(str(file), (status := file.stat()).st_mtime_ns, status.st_size)
                                 for file in files]))


def _load(sources):
    sys.path.insert(1, str(sources))
    for file in _files_under(sources):
        if file.suffix == ".py":
            parts = file.relative_to(sources).with_suffix("").parts
            if module := ".".join(part for part in parts if part != "__init__"):
                importlib.import_module(module)
        elif file.suffix == ".svg" and not file.name.endswith(".parts.svg"):
            pictures.drawing_file(file)
    return registry.jobs


def _make_all(jobs, out, workers, ledger):
    pool = ThreadPoolExecutor(workers)
    live = sys.stdout.isatty()
    try:
        futures = [pool.submit(_make, job, out, ledger) for job in jobs]
        for done, future in enumerate(as_completed(futures), 1):
            future.result()
            if live:
                print(f"\rassets: {done}/{len(jobs)}", end="", flush=True)
            elif done % 250 == 0:
                print(f"assets: {done}/{len(jobs)}", flush=True)
    finally:
        pool.shutdown(cancel_futures=True)
        if live:
            print("\r\033[K", end="", flush=True)


def _make(job, out, ledger):
    # Beside the output folder, so that moving a file into place is one atomic rename.
    with tempfile.TemporaryDirectory(prefix=".making-", dir=out.parent) as scratch:
        folder = Path(scratch)
        try:
            job.make(folder)
            if missing := [name for name in job.names if not (folder / name).is_file()]:
                raise PackError(f"{', '.join(missing)} was not written")
        except Exception as error:
            reason = error if isinstance(error, PackError) else repr(error)
            raise PackError(f"{job.names[0]} ({ledger.sources[job.names[0]]}): {reason}") from error
        for name in job.names:
            (folder / name).replace(out / name)
            ledger.keys[name] = job.key
