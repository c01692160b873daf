// A static web host for the page's tests: serves a folder under a path of its choice, packing every
// answer with gzip for the way if asked (as hosts that compress do), keeps the list of what it was
// asked for, and can be stopped outright (every open connection cut) to take the network away.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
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

export async function serve(folder, { prefix = '/', compress = false } = {}) {
  const asked = [];
  const sockets = new Set();
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://host');
    asked.push(url.pathname + url.search);
    if (!url.pathname.startsWith(prefix)) {
      response.writeHead(url.pathname === '/outside.html' ? 200 : 404, { 'Content-Type': 'text/html' });
      response.end(url.pathname === '/outside.html' ? kOutside : '');
      return;
    }
    const name = normalize(decodeURIComponent(url.pathname.slice(prefix.length)) || 'index.html');
    let body;
    try {
      if (name.startsWith('..')) {
        throw new Error('outside the folder');
      }
      body = await readFile(join(folder, name));
    } catch {
      response.writeHead(404);
      response.end();
      return;
    }
    const headers = { 'Content-Type': kTypes[extname(name)] || 'application/octet-stream' };
    if (compress && /gzip/.test(request.headers['accept-encoding'] || '')) {
      body = gzipSync(body);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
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
    stop() {
      for (const socket of sockets) {
        socket.destroy();
      }
      return new Promise((resolve) => server.close(resolve));
    },
  };
}
