#!/usr/bin/env python3
"""Serves the game's page from a folder on this machine only, as scripts/web.sh does.

    python3 scripts/serve-web.py PORT FOLDER

PORT 0 lets the system pick one; the address is printed once the server listens ("Serving on
http://127.0.0.1:PORT/"). The program (.wasm), its loaders (.js) and the content package
(.data) go out compressed with gzip to a client that accepts it; each is compressed once and
kept until the file changes. Every other file, and every file to a client that accepts no gzip,
goes out as it is, by Python's own server.
"""
import functools
import gzip
import http.server
import os
import sys

COMPRESSED = ('.wasm', '.js', '.data')


def accepts_gzip(header):
    """Whether an Accept-Encoding header allows gzip (and does not refuse it with q=0)."""
    for part in (header or '').split(','):
        fields = [f.strip() for f in part.split(';')]
        if fields[0].lower() not in ('gzip', '*'):
            continue
        quality = 1.0
        for f in fields[1:]:
            if f.lower().startswith('q='):
                try:
                    quality = float(f[2:])
                except ValueError:
                    quality = 0.0
        return quality > 0
    return False


class Handler(http.server.SimpleHTTPRequestHandler):
    # (path, size, modification time) -> the file compressed
    cache = {}
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript',
                      '.data': 'application/octet-stream'}

    def compressed(self, path):
        info = os.stat(path)
        key = (path, info.st_size, info.st_mtime_ns)
        body = self.cache.get(key)
        if body is None:
            with open(path, 'rb') as f:
                body = gzip.compress(f.read(), compresslevel=9, mtime=0)
            for old in [k for k in self.cache if k[0] == path]:
                del self.cache[old]
            self.cache[key] = body
        return body

    def send_head(self):
        path = self.translate_path(self.path)
        if (not path.endswith(COMPRESSED) or not os.path.isfile(path)
                or not accepts_gzip(self.headers.get('Accept-Encoding'))):
            return super().send_head()
        try:
            body = self.compressed(path)
        except OSError:
            self.send_error(404, 'File not found')
            return None
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(body)))
        self.send_header('Vary', 'Accept-Encoding')
        self.end_headers()
        self.compressed_body = body
        return None

    def do_GET(self):
        self.compressed_body = None
        f = self.send_head()
        if self.compressed_body is not None:
            self.wfile.write(self.compressed_body)
        elif f:
            try:
                self.copyfile(f, self.wfile)
            finally:
                f.close()

    def do_HEAD(self):
        self.compressed_body = None
        f = self.send_head()
        if f:
            f.close()

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit() or int(sys.argv[1]) > 65535:
        print('usage: serve-web.py PORT FOLDER', file=sys.stderr)
        return 2
    folder = sys.argv[2]
    if not os.path.isdir(folder):
        print(f'serve-web.py: no folder {folder}', file=sys.stderr)
        return 2
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(('127.0.0.1', int(sys.argv[1])), handler) as server:
        print(f'Serving on http://127.0.0.1:{server.server_address[1]}/', flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
