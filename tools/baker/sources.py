"""Finds content modules and fingerprints everything that they depend on."""
import functools
import hashlib
import re
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parent.parent
CONTENT = TOOLS.parent / "content"

_DECLARES_ASSETS = re.compile(r"^def assets\(", re.MULTILINE)
_IMPORT = re.compile(r"^[ \t]*(?:from ([\w.]+) )?import (\([^)]*\)|.*)", re.MULTILINE)


def digest(*parts):
    hasher = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else part.encode()
        hasher.update(b"%d:" % len(data) + data)
    return hasher.hexdigest()[:32]


@functools.cache
def file_digest(path):
    return digest(path.read_bytes())


def content_modules(root):
    """The dotted names of the modules under `root` that define `assets()`."""
    return [".".join(path.relative_to(root).with_suffix("").parts) for path in sorted(root.rglob("*.py"))
            if _DECLARES_ASSETS.search(path.read_text(encoding="utf-8"))]


def data_digest(root):
    """Covers every source that is not code. Any module may read any of them."""
    files = (path for path in sorted(root.rglob("*")) if path.is_file() and path.suffix not in (".py", ".pyc"))
    return digest(*(f"{path.relative_to(root)}={file_digest(path)}" for path in files))


@functools.cache
def code_digest(module):
    """Covers `module` and all of the project's code that it imports, however indirectly."""
    found, waiting = {}, [module]
    while waiting:
        name = waiting.pop()
        if name not in found and (path := _locate(name)):
            found[name] = file_digest(path)
            waiting += _imports(name, path)
    return digest(*(f"{name}={found[name]}" for name in sorted(found)))


@functools.cache
def _locate(module):
    if not module or module.partition(".")[0] in sys.stdlib_module_names:
        return None
    for root in sys.path:
        base = Path(root, *module.split("."))
        for path in (base.with_suffix(".py"), base / "__init__.py"):
            if path.is_file():
                return path
    return None


@functools.cache
def _imports(module, path):
    """Every name that might be a module; those that are not are simply never located."""
    parent = module.rpartition(".")[0]
    package = (module if path.name == "__init__.py" else parent).split(".")
    names = [parent]
    for origin, imported in _IMPORT.findall(path.read_text(encoding="utf-8")):
        if dots := len(origin) - len(origin.lstrip(".")):
            origin = ".".join(filter(None, [*package[:len(package) - dots + 1], origin[dots:]]))
        names.append(origin)
        names += [f"{origin}.{name}" if origin else name for name in re.findall(r"\w+(?:\.\w+)*", imported)]
    return names
