"""The steps of a video. They import no art, so a frame is drawn again only when it has changed."""
import shutil

from baker.programs import ffmpeg, run, scratch_folder


def photograph(svg, pictures):
    """A frame. The drawing refers to `pictures` by their names."""
    with scratch_folder() as folder:
        for name, picture in pictures.items():
            shutil.copyfile(picture, folder / name)
        (folder / "frame.svg").write_text(svg)
        return run("rsvg-convert", "--background-color=black", folder / "frame.svg")


def soundtrack(music, effects, seconds):
    """The music, fading out, under `effects`: (WAV, start in seconds) pairs."""
    inputs = [word for path in (music, *(path for path, _ in effects)) for word in ("-i", path)]
    cues = "".join(f"[{i}]adelay={round(start * 1000)}:all=1[cue{i}];" for i, (_, start) in enumerate(effects, 1))
    labels = "".join(f"[cue{i}]" for i in range(1, len(effects) + 1))
    mix = (f"{cues}[0]{labels}amix={len(effects) + 1}:normalize=0,"
           f"afade=out:st={seconds - 1}:d=1,alimiter=limit=0.8:level=0")
    return ffmpeg(".wav", *inputs, "-filter_complex", mix, "-t", seconds, "-ac", 2)
