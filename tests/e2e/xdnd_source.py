"""A drag source of the X drag-and-drop protocol (XDND), dropping files on a window as
a file manager does: Xvfb has no file manager, and xdotool cannot drag between
programs. It speaks the protocol's version 5 with python3-xlib, which Debian installs
for its own interpreter: run it as

    /usr/bin/python3 xdnd_source.py DISPLAY WINDOW ROOT_X ROOT_Y FILE...

and it exits 0 once the window has taken the drop, 1 when it refused it."""

import select
import sys
import time
import urllib.parse
from pathlib import Path

from Xlib import X, display
from Xlib.protocol import event

XDND_VERSION = 5


def file_uris(paths):
    """The text/uri-list of the files, lines ended by CR LF as the format says."""
    return "".join("file://" + urllib.parse.quote(str(Path(p).resolve())) + "\r\n"
                   for p in paths).encode()


class _Drag:
    def __init__(self, display_name, target_id):
        self.display = display.Display(display_name)
        self.atom = self.display.intern_atom
        root = self.display.screen().root
        # The protocol names the source by a window of its own; it need not be mapped.
        self.source = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self.target = self.display.create_resource_object("window", int(target_id))

    def send(self, name, data):
        message = event.ClientMessage(window=self.target, client_type=self.atom(name),
                                      data=(32, [self.source.id, *data]))
        self.target.send_event(message, event_mask=0)
        self.display.flush()

    def next_event(self, deadline):
        while not self.display.pending_events():
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError("the drop target did not answer in time")
            select.select([self.display.fileno()], [], [], left)
        return self.display.next_event()

    def client_message(self, ev, name):
        return ev.type == X.ClientMessage and ev.client_type == self.atom(name)

    def close(self):
        self.source.destroy()
        self.display.close()


def drop_files(display_name, target_id, paths, root_x, root_y, timeout=10.0):
    """Drags `paths` onto the window `target_id` at the screen point (root_x, root_y)
    and drops them there; returns once the target says it has finished, with whether it
    took the drop."""
    drag = _Drag(display_name, target_id)
    try:
        uri_list = drag.atom("text/uri-list")
        copy = drag.atom("XdndActionCopy")
        drag.source.set_selection_owner(drag.atom("XdndSelection"), X.CurrentTime)
        deadline = time.monotonic() + timeout
        drag.send("XdndEnter", [XDND_VERSION << 24, uri_list, 0, 0])
        drag.send("XdndPosition", [0, (root_x << 16) | root_y, X.CurrentTime, copy])
        while True:
            ev = drag.next_event(deadline)
            if drag.client_message(ev, "XdndStatus"):
                accepted = ev.data[1][1] & 1
                break
        if not accepted:
            drag.send("XdndLeave", [0, 0, 0, 0])
            return False
        drag.send("XdndDrop", [0, X.CurrentTime, 0, 0])
        data = file_uris(paths)
        while True:
            ev = drag.next_event(deadline)
            if ev.type == X.SelectionRequest:
                # The target asks for the list in a property of its window.
                ev.requestor.change_property(ev.property, ev.target, 8, data)
                notify = event.SelectionNotify(time=ev.time, requestor=ev.requestor,
                                               selection=ev.selection, target=ev.target,
                                               property=ev.property)
                ev.requestor.send_event(notify, event_mask=0)
                drag.display.flush()
            elif drag.client_message(ev, "XdndFinished"):
                return bool(ev.data[1][1] & 1)
    finally:
        drag.close()


if __name__ == "__main__":
    display_name, window, x, y, *files = sys.argv[1:]
    sys.exit(0 if drop_files(display_name, window, files, int(x), int(y)) else 1)
