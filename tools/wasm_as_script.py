#!/usr/bin/env python3
"""Writes a .wasm as a script that sets dialpaperWasm to its bytes (base64).

A page opened from a file may not fetch the .wasm beside it, but it may load
a script: web/page.js uses this one then.

  tools/wasm_as_script.py IN.wasm OUT.js
"""
import base64
import sys
from pathlib import Path

wasm, out = Path(sys.argv[1]), Path(sys.argv[2])
text = base64.b64encode(wasm.read_bytes()).decode("ascii")
out.write_text(f'var dialpaperWasm = "{text}";\n')
