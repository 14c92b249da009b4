#!/usr/bin/python3
"""Serves the site on localhost as a real server would: the Brotli copy of a
file (NAME.br, written by make_site.py) to a browser that takes Brotli, the
file as it is otherwise, and the WebAssembly as application/wasm (which
lets the browser compile it while it comes).

  serve.py DIR PORT
"""
import functools
import http.server
import io
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json", ".js": "text/javascript"}

    def send_head(self):
        path = self.translate_path(self.path)
        accepts = self.headers.get("Accept-Encoding", "")
        if os.path.isfile(path) and os.path.isfile(path + ".br") and "br" in [
                a.split(";")[0].strip() for a in accepts.split(",")]:
            with open(path + ".br", "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "br")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return io.BytesIO(body)
        return super().send_head()


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
