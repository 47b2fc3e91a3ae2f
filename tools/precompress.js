// Writes FILE.gz and FILE.br beside each FILE given, at the strongest
// settings, for a static server to send to browsers that accept them. Node's
// own zlib does both; the output is the same for the same input.
//   node tools/precompress.js FILE...
"use strict";
const fs = require("node:fs");
const zlib = require("node:zlib");

for (const file of process.argv.slice(2)) {
  const bytes = fs.readFileSync(file);
  fs.writeFileSync(file + ".gz", zlib.gzipSync(bytes, { level: zlib.constants.Z_BEST_COMPRESSION }));
  fs.writeFileSync(file + ".br", zlib.brotliCompressSync(bytes, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  }));
}
