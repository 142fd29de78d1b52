// Serves the site on 127.0.0.1 (the one address it ever listens on), as a web host would:
// precompressed gzip files to browsers that take them, the right types (application/wasm),
// ETags with revalidation (so a new build is fetched at once and an unchanged file costs a
// 304), and the service worker never from a stale cache.
//   node scripts/web/serve.mjs SITE_DIR [PORT]     (PORT 0 picks a free one; prints the address)
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, normalize, resolve, sep } from 'node:path';

const root = resolve(process.argv[2] || 'build-web/site');
const port = Number(process.argv[3] ?? 8080);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.txt': 'text/plain; charset=utf-8',
};

function fileFor(urlPath) {
  let path;
  try { path = decodeURIComponent(urlPath); } catch { return null; }
  if (path.includes('\0')) return null;
  if (path.endsWith('/')) path += 'index.html';
  const full = normalize(join(root, path));
  if (full !== root && !full.startsWith(root + sep)) return null;
  try { return statSync(full).isFile() ? full : null; } catch { return null; }
}

const server = createServer((req, res) => {
  const url = new URL(req.url, 'http://localhost');
  const file = (req.method === 'GET' || req.method === 'HEAD') ? fileFor(url.pathname) : null;
  if (!file) { res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n'); return; }
  let body = file;
  const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream',
    'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding' };
  if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
    try { if (statSync(file + '.gz').isFile()) { body = file + '.gz'; headers['Content-Encoding'] = 'gzip'; } } catch { /* plain */ }
  }
  const stat = statSync(body);
  headers['ETag'] = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
  headers['Content-Length'] = stat.size;
  if (req.headers['if-none-match'] === headers['ETag']) { res.writeHead(304, headers).end(); return; }
  res.writeHead(200, headers);
  if (req.method === 'HEAD') { res.end(); return; }
  createReadStream(body).pipe(res);
});
server.listen(port, '127.0.0.1', () => {
  console.log(`serving ${root} at http://127.0.0.1:${server.address().port}/`);
});
