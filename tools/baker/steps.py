"""The steps behind the standard assets. Editing this file bakes everything anew."""
import io
import shutil
import zipfile
from pathlib import Path

from baker import png
from baker.programs import ffmpeg, run, scratch_folder
from baker.recipe import BakeError


def verbatim(content):
    return content.read_bytes() if isinstance(content, Path) else content


def rasterise(svg, width, height, scale):
    picture = run("rsvg-convert", "--unlimited", f"--width={width}", f"--height={height}", stdin=svg.encode())
    if png.is_blank(picture):
        raise BakeError("draws nothing")
    return png.with_scale(picture, scale)


def compose(width, height, placements):
    """An atlas page. Each picture's outermost pixels are repeated around it, so that filtering never bleeds."""
    def window(file, x, y, w, h, left, top, size):
        return (f'<svg x="{x}" y="{y}" width="{w}" height="{h}"><image href="{file}" x="{-left}" y="{-top}" '
                f'width="{size[0]}" height="{size[1]}"/></svg>')

    with scratch_folder() as folder:
        body = ""
        for index, (picture, x, y, w, h) in enumerate(placements):
            file = f"{index}.png"
            shutil.copyfile(picture, folder / file)
            for at_x, span_x, left in ((x - 1, 1, 0), (x, w, 0), (x + w, 1, w - 1)):
                for at_y, span_y, top in ((y - 1, 1, 0), (y, h, 0), (y + h, 1, h - 1)):
                    body += window(file, at_x, at_y, span_x, span_y, left, top, (w, h))
        page = folder / "page.svg"
        page.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>')
        return run("rsvg-convert", page)


def encode_jpeg(picture):
    return ffmpeg(".jpg", "-f", "png_pipe", "-i", picture, "-pix_fmt", "yuvj444p", "-q:v", "2")


def encode_mp3(wave, kilobits):
    return ffmpeg(".mp3", "-i", wave, "-ar", "44100", "-c:a", "libmp3lame", "-b:a", f"{kilobits}k")


def encode_video(frames, frame_rate, soundtrack):
    with scratch_folder() as folder:
        for index, frame in enumerate(frames):
            (folder / f"{index:05}.png").symlink_to(frame.resolve())
        audio = ("-i", soundtrack, "-af", "apad", "-c:a", "aac", "-b:a", "128k") if soundtrack else ()
        return ffmpeg(".mp4", "-framerate", frame_rate, "-i", folder / "%05d.png", *audio,
                      "-t", len(frames) / frame_rate, "-c:v", "libx264", "-preset", "veryfast", "-crf", "22",
                      "-threads", "2", "-pix_fmt", "yuv420p", "-movflags", "+faststart")


def archive(entries):
    """A zip whose bytes depend on its entries alone."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as bundle:
        for name in sorted(entries):
            entry = zipfile.ZipInfo(name)
            entry.external_attr = 0o644 << 16
            is_compressed = name.endswith((".png", ".jpg", ".mp3", ".zip"))
            bundle.writestr(entry, verbatim(entries[name]),
                            zipfile.ZIP_STORED if is_compressed else zipfile.ZIP_DEFLATED)
    return buffer.getvalue()
