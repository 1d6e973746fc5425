"""Writes every cake dish picture as SVG under art/pictures/; art/render.sh turns them into PNGs.
Usage: python3 art/cake/draw.py  (then art/render.sh with the files it lists)"""
import sys
sys.dont_write_bytecode = True
import common
import bowls
import ingredients
import cakes
import extras

PARTS = [bowls, ingredients, cakes, extras]

if __name__ == "__main__":
    for m in PARTS:
        m.run()
    print("\n".join(common.written))
