#!/usr/bin/env python3
"""A network printer that wakes from sleep: listens on PORT in front of the
printer at 127.0.0.1:PRINTER_PORT (an ippeveprinter), takes every
connection at once, but answers nothing until WAKE seconds after the first
connection came; from then on every connection, the held ones too, is
passed on to the printer as it is. A WAKE below 0 never wakes. A
connection that finds the file ASLEEP (a test makes it) removes it and
finds the printer asleep again, as after a night.

Usage: late-printer.py PORT PRINTER_PORT WAKE ASLEEP
"""

import os
import socket
import sys
import threading
import time

port, printer_port, wake = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
asleep = sys.argv[4]

lock = threading.Condition()
state = {"first": None}


def awake_at():
    """When the printer answers, as far as one connection knows now."""
    with lock:
        if os.path.exists(asleep):
            os.remove(asleep)
            state["first"] = None
        if state["first"] is None:
            state["first"] = time.monotonic()
        return None if wake < 0 else state["first"] + wake


def pump(source, sink):
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            sink.sendall(data)
    except OSError:
        pass
    for end in (sink, source):
        try:
            end.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def serve(client):
    at = awake_at()
    if at is None:
        # Asleep for good: the connection is held open, never answered.
        with lock:
            lock.wait()
        return
    time.sleep(max(0.0, at - time.monotonic()))
    try:
        printer = socket.create_connection(("127.0.0.1", printer_port))
    except OSError:
        client.close()
        return
    threading.Thread(target=pump, args=(client, printer), daemon=True).start()
    pump(printer, client)
    client.close()
    printer.close()


listener = socket.socket()
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
listener.bind(("", port))
listener.listen(64)
while True:
    connection = listener.accept()[0]
    threading.Thread(target=serve, args=(connection,), daemon=True).start()
