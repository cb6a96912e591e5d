"""What the build's code generators share."""


def write_if_changed(path, text):
    """Writes `text` to `path` unless the file already holds it, so that the build does not
    recompile what did not change."""
    try:
        with open(path) as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w") as f:
        f.write(text)
