"""The SAUCE record an ANSI artist signs a picture with: 0x1A and 128 bytes
after the screen. The build strips them again, so the screen stays exact."""


def field(text, n):
    """A text field of n bytes, code page 437, padded with spaces."""
    raw = text.encode('cp437')
    assert len(raw) <= n, text
    return raw + b' ' * (n - len(raw))


def with_sauce(data, title, author, group, date='19920601'):
    """The screen, 0x1A and its SAUCE00 record: character data, ANSi, 80x25."""
    rec = (b'SAUCE00' + field(title, 35) + field(author, 20) + field(group, 20)
           + date.encode('ascii') + len(data).to_bytes(4, 'little')
           + bytes([1, 1])                                       # character, ANSi
           + (80).to_bytes(2, 'little') + (25).to_bytes(2, 'little')
           + bytes(4)                                            # tinfo3, tinfo4
           + bytes([0, 0])                                       # no comments, no flags
           + bytes(22))                                          # no font name
    assert len(rec) == 128
    return data + b'\x1a' + rec
