# SPDX-License-Identifier: MIT
"""A screen reader's side of the accessibility bus, for accessibility.sh.

  atspi.py listen FILE       subscribes to the text events a screen reader listens to and writes
                             one line per event of the text named "Html Code" to FILE:
                             "EVENT DETAIL1 DETAIL2"; prints "ready" once subscribed
  atspi.py lines PID TEXT    walks TEXT (the code box's whole text, from a file) line by line
                             through the code box of the process PID with getStringAtOffset and
                             the older getTextAtOffset, and checks that each line is one
                             visual line of it
Exits 77 when the introspection data for the accessibility library is missing.
"""
import sys
import warnings

warnings.simplefilter("ignore", DeprecationWarning)

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as error:
    print(f"SKIP: no AT-SPI for Python ({error}): install gir1.2-atspi-2.0 and python3-gi")
    sys.exit(77)

BOX_NAME = "Html Code"
EVENTS = (
    "object:text-changed:insert",
    "object:text-changed:delete",
    "object:text-caret-moved",
    "object:text-selection-changed",
)


def listen(path):
    out = open(path, "w", encoding="utf-8")

    def on_event(event):
        try:
            if event.source is None or event.source.get_name() != BOX_NAME:
                return
        except GLib.Error:
            return
        out.write(f"{event.type} {event.detail1} {event.detail2}\n")
        out.flush()

    listener = Atspi.EventListener.new(on_event)
    for name in EVENTS:
        listener.register(name)
    print("ready", flush=True)
    Atspi.event_main()


def find(node, role, name, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if node.get_role() == role and node.get_name() == name:
            return node
        for i in range(node.get_child_count()):
            found = find(node.get_child_at_index(i), role, name, depth + 1)
            if found is not None:
                return found
    except GLib.Error:
        return None
    return None


def lines(pid, text_path):
    with open(text_path, encoding="utf-8") as f:
        text = f.read()
    desktop = Atspi.get_desktop(0)
    app = None
    for i in range(desktop.get_child_count()):
        child = desktop.get_child_at_index(i)
        if child is not None and child.get_process_id() == pid:
            app = child
    if app is None:
        sys.exit(f"FAIL: no application of process {pid} on the accessibility bus")
    box = find(app, Atspi.Role.TEXT, BOX_NAME)
    if box is None:
        sys.exit(f"FAIL: no text {BOX_NAME!r} in the application of process {pid}")
    count = Atspi.Text.get_character_count(box)
    if count != len(text):
        sys.exit(f"FAIL: the code box holds {count} characters, expected {len(text)}")

    # getStringAtOffset is newer than some toolkits' bridges: without it, the older call alone.
    granular = True
    seen = []
    offset = 0
    while offset < count:
        line = Atspi.Text.get_text_at_offset(box, offset, Atspi.TextBoundaryType.LINE_START)
        start, end = line.start_offset, line.end_offset
        where = f"at offset {offset}: [{start}, {end}) {line.content!r}"
        if granular:
            try:
                new = Atspi.Text.get_string_at_offset(box, offset, Atspi.TextGranularity.LINE)
                if (new.start_offset, new.end_offset, new.content) != (start, end, line.content):
                    sys.exit(f"FAIL: getStringAtOffset disagrees with getTextAtOffset {where}")
            except GLib.Error as error:
                print(f"getStringAtOffset not served ({error.message}): getTextAtOffset alone")
                granular = False
        if not (start <= offset <= end) or line.content != text[start:end]:
            sys.exit(f"FAIL: not the line of the offset {where}")
        if "\n" in line.content or end - start > len(text) // 3:
            sys.exit(f"FAIL: more than one visual line {where}")
        if not seen or seen[-1] != (start, end):
            seen.append((start, end))
        # The blank a line wraps at belongs to no line; step over it.
        offset = end if end > offset else offset + 1
    if len(seen) < 3:
        sys.exit(f"FAIL: {len(seen)} lines in {count} characters; expected several")
    for (_, end), (start, _) in zip(seen, seen[1:]):
        if text[end:start].strip() != "":
            sys.exit(f"FAIL: the text between two lines ({end} to {start}) is not blank")
    print(f"{len(seen)} lines, the longest {max(e - s for s, e in seen)} characters")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "listen":
        listen(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "lines":
        lines(int(sys.argv[2]), sys.argv[3])
    else:
        sys.exit(__doc__)
