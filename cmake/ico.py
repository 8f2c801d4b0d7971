# SPDX-License-Identifier: MIT
# Writes a Windows icon file holding the given PNG pictures as they are (the PNG form of an icon
# entry, read by every Windows since Vista): ico.py OUTPUT PNG...
import struct
import sys

pictures = []
for path in sys.argv[2:]:
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit(f'{path}: not a PNG file')
    width, height = struct.unpack('>II', data[16:24])
    pictures.append((width, height, data))

offset = 6 + 16 * len(pictures)
header = struct.pack('<HHH', 0, 1, len(pictures))
entries = b''
for width, height, data in pictures:
    # 256 is written as 0, the byte's only way to say it.
    entries += struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
with open(sys.argv[1], 'wb') as f:
    f.write(header + entries + b''.join(data for _, _, data in pictures))
