"""Where the pack's sources, outputs and working files live."""

from pathlib import Path

TOOL = Path(__file__).resolve().parent
ROOT = TOOL.parent.parent
SOURCES = ROOT / "assets"
OUT = ROOT / "build" / "assets"
STATE = ROOT / "build" / "pack"
NODE_MODULES = STATE / "node_modules"
