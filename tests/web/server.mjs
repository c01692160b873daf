// A static web host for the page's tests: serves a folder under a path of its choice, with the
// validators hosts send (a file asked again unchanged costs no body), packing every answer with
// gzip for the way if asked (as hosts that compress do), or sending a file's packed copy beside
// it (NAME.br, NAME.gz) where the browser takes it (as hosts that serve those do), keeps the list
// of what it was asked for and of the bodies it sent, with their bytes, and can be stopped
// outright (every open connection cut) to take the network away.
import { createServer } from 'node:http';
import { existsSync } from 'node:fs';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';

const kTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.gz': 'application/gzip',
  '.data': 'application/octet-stream', '.mp3': 'audio/mpeg', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};
// Outside the game's folder: a page that watches the game's service worker without being one of
// its pages.
const kOutside = '<!DOCTYPE html><title>outside</title>';

// `holding`: the paths matching it are answered only once `release` is called, as a slow line
// would bring them.
export async function serve(folder, { prefix = '/', compress = false, packedCopies = false,
                                      holding = null } = {}) {
  let release;
  const released = new Promise((resolve) => {
    release = resolve;
  });
  const asked = [];
  const bodies = [];
  const sockets = new Set();
  let sent = 0;
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://host');
    asked.push(url.pathname + url.search);
    if (holding && holding.test(url.pathname)) {
      await released;
    }
    if (!url.pathname.startsWith(prefix)) {
      response.writeHead(url.pathname === '/outside.html' ? 200 : 404, { 'Content-Type': 'text/html' });
      response.end(url.pathname === '/outside.html' ? kOutside : '');
      return;
    }
    const name = normalize(decodeURIComponent(url.pathname.slice(prefix.length)) || 'index.html');
    let body;
    let tag;
    try {
      if (name.startsWith('..')) {
        throw new Error('outside the folder');
      }
      const file = await stat(join(folder, name));
      tag = `"${file.size}-${file.mtimeMs}"`;
      body = await readFile(join(folder, name));
    } catch {
      response.writeHead(404);
      response.end();
      return;
    }
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, { ETag: tag });
      response.end();
      return;
    }
    const headers = { 'Content-Type': kTypes[extname(name)] || 'application/octet-stream',
                      ETag: tag };
    const accepted = request.headers['accept-encoding'] || '';
    const copy = packedCopies && [['br', '.br'], ['gzip', '.gz']].find(
        ([coding, ending]) => accepted.includes(coding) && existsSync(join(folder, name + ending)));
    if (copy) {
      body = await readFile(join(folder, name + copy[1]));
      headers['Content-Encoding'] = copy[0];
    } else if (compress && /gzip/.test(accepted)) {
      body = gzipSync(body);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    sent += body.length;
    bodies.push({ path: url.pathname + url.search, bytes: body.length });
    response.writeHead(200, headers);
    response.end(body);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    address: origin + prefix,
    asked,
    bodies,
    sent: () => sent,
    release,
    stop() {
      for (const socket of sockets) {
        socket.destroy();
      }
      return new Promise((resolve) => server.close(resolve));
    },
  };
}
