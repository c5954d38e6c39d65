#!/usr/bin/env python3
"""Writes the program's interface pictures as SVG files into this folder, and the
resource list ../oblenta_pictures.qrc that compiles them into the program.

Run it after changing a drawing here; its output is kept with the sources.
Toolbar icons come in two sets: a classic one, coloured and filled, and a newer one
in a clean single-colour outline (the "_OS11" twins).
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "DejaVu Sans, Liberation Sans, sans-serif"


def svg(width, height, body, defs=""):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
           f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">']
    if defs:
        out.append("<defs>" + defs.strip() + "</defs>")
    out.append(body.strip())
    out.append("</svg>")
    return "\n".join(out) + "\n"


def lin(id_, c1, c2, x1=0, y1=0, x2=0, y2=1):
    return (f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient>')


def rad(id_, c1, c2, cx=0.35, cy=0.3, r=0.8):
    return (f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></radialGradient>')


# ---------------------------------------------------------------------------
# Classic set: coloured, filled, soft gradients and a darker rim.

def glossy_disc(grad, c1, c2, rim, inner):
    return svg(32, 32, f'''
<circle cx="16" cy="16.5" r="14" fill="#000" fill-opacity="0.18"/>
<circle cx="16" cy="16" r="13.5" fill="url(#{grad})" stroke="{rim}" stroke-width="1"/>
<ellipse cx="16" cy="9.5" rx="9" ry="5" fill="#fff" fill-opacity="0.28"/>
{inner}''', rad(grad, c1, c2))


PAGE = "M7 3.5 H19.5 L26 10 V28.5 H7 Z"
FOLD = "M19.5 3.5 V10 H26"

SCENE_CLASSIC = '''
<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#sky)"/>
<circle cx="{sx}" cy="{sy}" r="{sr}" fill="#ffd23f" stroke="#e9a400" stroke-width="0.6"/>
<path d="M{x} {by} L{m1x} {m1y} L{m2x} {by} Z" fill="#5aa34a"/>
<path d="M{m3x} {by} L{m4x} {m4y} L{ex} {by} Z" fill="#3f8a3a"/>'''


def scene(x, y, w, h):
    by = y + h
    return SCENE_CLASSIC.format(x=x, y=y, w=w, h=h, sx=x + w * 0.72, sy=y + h * 0.3, sr=max(1.6, h * 0.13),
                                by=by, m1x=x + w * 0.33, m1y=y + h * 0.42, m2x=x + w * 0.7,
                                m3x=x + w * 0.42, m4x=x + w * 0.72, m4y=y + h * 0.55, ex=x + w)


classic = {}

classic["New32"] = svg(32, 32, f'''
<path d="{PAGE}" transform="translate(0.8,0.8)" fill="#000" fill-opacity="0.18"/>
<path d="{PAGE}" fill="url(#paper)" stroke="#5d6d80" stroke-width="1" stroke-linejoin="round"/>
<path d="{FOLD} Z" fill="#d3dce6" stroke="#5d6d80" stroke-width="1" stroke-linejoin="round"/>
<g fill="#b3bfcc"><rect x="10" y="13" width="11" height="1.6"/><rect x="10" y="17" width="9" height="1.6"/><rect x="10" y="21" width="6" height="1.6"/></g>
<path d="M24 16.5 L25.6 21.4 L30.5 23 L25.6 24.6 L24 29.5 L22.4 24.6 L17.5 23 L22.4 21.4 Z"
      fill="url(#spark)" stroke="#d08a00" stroke-width="0.8" stroke-linejoin="round"/>''',
    lin("paper", "#ffffff", "#e4eaf1") + lin("spark", "#fff3a6", "#ffbf1f"))

classic["icons8open32"] = svg(32, 32, '''
<path d="M3 8 Q3 6.5 4.5 6.5 H11.5 L14 9 H25.5 Q27 9 27 10.5 V26 H3 Z" fill="url(#back)" stroke="#a86f12" stroke-width="1" stroke-linejoin="round"/>
<rect x="6" y="11" width="18" height="8" fill="#ffffff" stroke="#c9d2dc" stroke-width="0.8"/>
<path d="M7.5 14.5 H29.5 Q31 14.5 30.6 16 L27.4 26.6 Q27.2 27.5 26.2 27.5 H3.6 Q2.6 27.5 2.9 26.5 L6.1 15.6 Q6.4 14.5 7.5 14.5 Z" fill="url(#front)" stroke="#a86f12" stroke-width="1" stroke-linejoin="round"/>
<path d="M8 16.3 H29" stroke="#fff6c8" stroke-width="1" stroke-opacity="0.8"/>''',
    lin("back", "#f2b640", "#d8921c") + lin("front", "#ffe07a", "#f6b42c"))

classic["icons8task32"] = svg(32, 32, '''
<rect x="5.5" y="4.5" width="19" height="25" rx="2" fill="url(#board)" stroke="#7b4d22" stroke-width="1"/>
<rect x="8" y="7.5" width="14" height="19.5" fill="#ffffff" stroke="#c4ccd6" stroke-width="0.6"/>
<rect x="10.5" y="2.5" width="9" height="5" rx="1.5" fill="url(#clip)" stroke="#5b6570" stroke-width="1"/>
<path d="M9.6 12.2 L11 13.6 L13.4 10.8" fill="none" stroke="#2e9d3e" stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round"/>
<rect x="14.5" y="11.4" width="6" height="1.5" fill="#9aa7b5"/>
<path d="M9.6 17.2 L11 18.6 L13.4 15.8" fill="none" stroke="#2e9d3e" stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round"/>
<rect x="14.5" y="16.4" width="5" height="1.5" fill="#9aa7b5"/>
<rect x="10" y="21.4" width="6" height="1.5" fill="#9aa7b5"/>
<g transform="translate(22.5,22.5) rotate(45)">
  <rect x="-2.4" y="-11" width="4.8" height="15" fill="url(#pencil)" stroke="#9c5a00" stroke-width="0.8"/>
  <rect x="-2.4" y="-13" width="4.8" height="2.6" fill="#f08a9a" stroke="#9c5a00" stroke-width="0.8"/>
  <path d="M-2.4 4 L0 8.2 L2.4 4 Z" fill="#f7d9a8" stroke="#9c5a00" stroke-width="0.8" stroke-linejoin="round"/>
  <path d="M-0.9 6.6 L0 8.2 L0.9 6.6 Z" fill="#333"/>
</g>''',
    lin("board", "#d59a5c", "#a86a33") + lin("clip", "#eef2f6", "#aab4bf") + lin("pencil", "#ffd35a", "#f0a21c", 0, 0, 1, 0))

classic["icons8save32"] = svg(32, 32, '''
<path d="M4.5 6 Q4.5 4.5 6 4.5 H23.5 L27.5 8.5 V26 Q27.5 27.5 26 27.5 H6 Q4.5 27.5 4.5 26 Z" transform="translate(0.7,0.7)" fill="#000" fill-opacity="0.18"/>
<path d="M4.5 6 Q4.5 4.5 6 4.5 H23.5 L27.5 8.5 V26 Q27.5 27.5 26 27.5 H6 Q4.5 27.5 4.5 26 Z" fill="url(#body)" stroke="#1d4b86" stroke-width="1" stroke-linejoin="round"/>
<rect x="9" y="4.5" width="13" height="8" fill="url(#metal)" stroke="#6f7b88" stroke-width="0.8"/>
<rect x="17.5" y="6" width="2.6" height="5" fill="#3b4652"/>
<rect x="8" y="16" width="16" height="11.5" rx="0.8" fill="#fbfcfe" stroke="#8e9bab" stroke-width="0.8"/>
<g fill="#c7312f"><rect x="8" y="16" width="16" height="2"/></g>
<g fill="#aab6c4"><rect x="10" y="20.5" width="12" height="1.2"/><rect x="10" y="23.5" width="9" height="1.2"/></g>''',
    lin("body", "#4b8ee0", "#2359a8") + lin("metal", "#f3f6f9", "#b7c1cc", 0, 0, 1, 0))

classic["icons8print32"] = svg(32, 32, '''
<rect x="9" y="3.5" width="14" height="10" fill="#ffffff" stroke="#7c8894" stroke-width="1"/>
<g fill="#b3bfcc"><rect x="11" y="6.5" width="10" height="1.3"/><rect x="11" y="9" width="7" height="1.3"/></g>
<path d="M3.5 13.5 Q3.5 11.5 5.5 11.5 H26.5 Q28.5 11.5 28.5 13.5 V23.5 H3.5 Z" fill="url(#case)" stroke="#3f4954" stroke-width="1" stroke-linejoin="round"/>
<rect x="3.5" y="19" width="25" height="4.5" fill="#5c6873"/>
<circle cx="25" cy="15.5" r="1.3" fill="#4cd964" stroke="#23873a" stroke-width="0.6"/>
<rect x="6" y="14.6" width="9" height="1.4" rx="0.7" fill="#dfe5ea"/>
<rect x="8.5" y="20.5" width="15" height="9" fill="#ffffff" stroke="#7c8894" stroke-width="1"/>
<g fill="#9aa7b5"><rect x="10.5" y="23" width="11" height="1.3"/><rect x="10.5" y="25.6" width="8" height="1.3"/></g>''',
    lin("case", "#c9d1d9", "#8b97a3"))

classic["icons8broom32"] = svg(32, 32, '''
<path d="M27.5 3.2 L14.6 17.4" stroke="#6b3f16" stroke-width="3.6" stroke-linecap="round"/>
<path d="M27.5 3.2 L14.6 17.4" stroke="url(#stick)" stroke-width="2.4" stroke-linecap="round"/>
<path d="M12.2 15.2 L17.2 20 L16.4 21.2 L11 16.4 Z" fill="#c8372d" stroke="#7d1f1a" stroke-width="0.8" stroke-linejoin="round"/>
<path d="M11 16.4 L16.4 21.2 Q14.5 26 8.8 29.3 Q6 29.6 3.2 28.6 Q2.4 25.6 3.1 22.8 Q6.8 17.5 11 16.4 Z" fill="url(#straw)" stroke="#9a6a0c" stroke-width="1" stroke-linejoin="round"/>
<g stroke="#b8860b" stroke-width="0.8" stroke-linecap="round" fill="none">
  <path d="M12.4 18.5 L5.2 27.6"/><path d="M14.2 19.8 L8 28.7"/><path d="M10.4 17.6 L3.8 25.4"/>
</g>
<g fill="#cfd6dd"><circle cx="22" cy="27" r="1.2"/><circle cx="25.5" cy="24.6" r="0.9"/><circle cx="19.5" cy="29.2" r="0.7"/></g>''',
    lin("stick", "#e0a464", "#a8692c", 0, 0, 1, 1) + lin("straw", "#ffe27a", "#e9ab22", 0, 0, 1, 1))

WORD_LINES = '''<g fill="{c}"><rect x="3" y="5" width="9" height="2.4" rx="1.2"/><rect x="14" y="5" width="15" height="2.4" rx="1.2"/>
<rect x="3" y="25" width="13" height="2.4" rx="1.2"/><rect x="18" y="25" width="7" height="2.4" rx="1.2"/></g>'''

classic["RemoveWord32"] = svg(32, 32, WORD_LINES.format(c="#9aa7b5") + '''
<rect x="3" y="11.5" width="4.5" height="2.4" rx="1.2" fill="#9aa7b5"/>
<rect x="3" y="18" width="4.5" height="2.4" rx="1.2" fill="#9aa7b5"/>
<rect x="9" y="10.5" width="15" height="10.5" rx="2" fill="url(#chip)" stroke="#c28a00" stroke-width="1"/>
<g fill="#7a5a00"><rect x="11.5" y="13.4" width="10" height="1.5" rx="0.7"/><rect x="11.5" y="16.6" width="7" height="1.5" rx="0.7"/></g>
<circle cx="24.5" cy="20" r="6" fill="url(#red)" stroke="#8e1b15" stroke-width="1"/>
<path d="M22.2 17.7 L26.8 22.3 M26.8 17.7 L22.2 22.3" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/>''',
    lin("chip", "#fff3a0", "#ffd54a") + rad("red", "#ff7a6b", "#d2291f"))

classic["RemoveNth32"] = svg(32, 32, '''
<g fill="#9aa7b5">
 <rect x="2.5" y="6" width="6" height="2.4" rx="1.2"/><rect x="10" y="6" width="4" height="2.4" rx="1.2"/>
 <rect x="2.5" y="13" width="4" height="2.4" rx="1.2"/><rect x="15.5" y="13" width="5" height="2.4" rx="1.2"/>
 <rect x="2.5" y="20" width="7" height="2.4" rx="1.2"/><rect x="11" y="20" width="4" height="2.4" rx="1.2"/>
 <rect x="2.5" y="27" width="5" height="2.4" rx="1.2"/>
</g>
<g fill="#2f74d0"><rect x="15.5" y="7.4" width="6" height="1.6" rx="0.8"/><rect x="8" y="14.4" width="6" height="1.6" rx="0.8"/>
 <rect x="16.5" y="21.4" width="6" height="1.6" rx="0.8"/><rect x="9" y="28.4" width="6" height="1.6" rx="0.8"/></g>
<circle cx="24.5" cy="10" r="6.5" fill="url(#badge)" stroke="#8a4a00" stroke-width="1"/>
<path d="M22 13.2 V6.8 L27 13.2 V6.8" fill="none" stroke="#ffffff" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>''',
    rad("badge", "#ffc06a", "#ea7a10"))

classic["icon32x32"] = svg(32, 32, '''
<g transform="rotate(-10 12 14)">
 <rect x="3" y="5" width="19" height="16" fill="#ffffff" stroke="#8793a0" stroke-width="1"/>
 <rect x="5" y="7" width="15" height="10" fill="#c8d8ea"/>
 <path d="M5 17 L10 11 L14 15 L16.5 12.5 L20 17 Z" fill="#8fb0cf"/>
</g>
<rect x="9" y="10" width="20" height="17" fill="#ffffff" stroke="#56616d" stroke-width="1"/>''' +
    scene(11, 12, 16, 11.5) + '''
<rect x="11" y="12" width="16" height="11.5" fill="none" stroke="#5b7fa3" stroke-width="0.6"/>''',
    lin("sky", "#bfe3ff", "#5aa9ec"))

classic["icons8Graphic32"] = svg(32, 32, '''
<rect x="3" y="5" width="26" height="22" rx="1.5" fill="url(#frame)" stroke="#6b4218" stroke-width="1"/>''' +
    scene(6, 8, 20, 16) + '''
<rect x="6" y="8" width="20" height="16" fill="none" stroke="#5a3a16" stroke-width="0.8"/>''',
    lin("sky", "#bfe3ff", "#5aa9ec") + lin("frame", "#e2b070", "#a8682c", 0, 0, 1, 1))

classic["icons8removeimage32"] = svg(32, 32, '''
<rect x="2" y="4" width="23" height="19" rx="1.5" fill="url(#frame)" stroke="#6b4218" stroke-width="1"/>''' +
    scene(4.5, 6.5, 18, 14) + '''
<rect x="4.5" y="6.5" width="18" height="14" fill="none" stroke="#5a3a16" stroke-width="0.8"/>
<circle cx="24" cy="23.5" r="6.8" fill="url(#red)" stroke="#8e1b15" stroke-width="1"/>
<path d="M21.4 20.9 L26.6 26.1 M26.6 20.9 L21.4 26.1" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round"/>''',
    lin("sky", "#bfe3ff", "#5aa9ec") + lin("frame", "#e2b070", "#a8682c", 0, 0, 1, 1) + rad("red", "#ff7a6b", "#d2291f"))


def person(cx, top, scale, grad, rim):
    r = 3.6 * scale
    hy = top + r
    sy = hy + r + 1.0 * scale
    w = 7.2 * scale
    return (f'<circle cx="{cx}" cy="{hy}" r="{r}" fill="url(#skin)" stroke="#9a6b43" stroke-width="0.8"/>'
            f'<path d="M{cx - w} {sy + 9 * scale} Q{cx - w} {sy} {cx} {sy} Q{cx + w} {sy} {cx + w} {sy + 9 * scale} Z" '
            f'fill="url(#{grad})" stroke="{rim}" stroke-width="0.9" stroke-linejoin="round"/>')


classic["icons8teamwork32"] = svg(32, 32,
    person(8, 7.5, 0.8, "green", "#2b6b2b") + person(24, 7.5, 0.8, "orange", "#9a4a00") +
    person(16, 5.5, 1.0, "blue", "#1d4b86"),
    lin("skin", "#ffe0bd", "#f2b98a") + lin("green", "#7fd36b", "#3c9a3a") + lin("orange", "#ffc06a", "#ea7a10") +
    lin("blue", "#62a4ef", "#2359a8"))

QMARK = '''<path d="M11.6 12.2 A4.5 4.5 0 1 1 18.3 16.1 Q16 17.3 16 19.6 V20.4" fill="none" stroke="{c}" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round"/>
<circle cx="16" cy="24.6" r="2" fill="{c}"/>'''
IMARK = '''<circle cx="16" cy="9.2" r="2.2" fill="{c}"/><rect x="14.2" y="13" width="3.6" height="12" rx="1.4" fill="{c}"/>'''

classic["Help32"] = glossy_disc("disc", "#6aa8ff", "#1f56c2", "#163f8f", QMARK.format(c="#ffffff"))
classic["icons8plus_32"] = glossy_disc("disc", "#7fe07a", "#249a2c", "#1b6e22",
                                       '<path d="M16 9.5 V22.5 M9.5 16 H22.5" stroke="#ffffff" stroke-width="3.4" stroke-linecap="round"/>')
classic["icons8Minus_32"] = glossy_disc("disc", "#ff8a7a", "#cf2a1f", "#8e1b15",
                                        '<path d="M9.5 16 H22.5" stroke="#ffffff" stroke-width="3.4" stroke-linecap="round"/>')
classic["info32"] = glossy_disc("disc", "#5fd0e8", "#137fa8", "#0d5a78", IMARK.format(c="#ffffff"))

# ---------------------------------------------------------------------------
# Newer set: a clean single-colour outline.

INK = "#5a6673"


def outline(body, extra_defs=""):
    return svg(32, 32, f'<g fill="none" stroke="{INK}" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round">'
               + body + "</g>", extra_defs)


SCENE_OUT = '''<circle cx="{sx}" cy="{sy}" r="1.8"/><path d="M{x} {by} L{m1x} {m1y} L{m2x} {m2y} L{m3x} {m3y} L{ex} {ey}"/>'''


def scene_out(x, y, w, h):
    return SCENE_OUT.format(sx=x + w * 0.7, sy=y + h * 0.32, x=x + 0.5, by=y + h - 0.5,
                            m1x=x + w * 0.35, m1y=y + h * 0.45, m2x=x + w * 0.6, m2y=y + h * 0.75,
                            m3x=x + w * 0.75, m3y=y + h * 0.6, ex=x + w - 0.5, ey=y + h * 0.85)


newer = {}
newer["New32_OS11"] = outline(f'''
<path d="M16 28.5 H7 V3.5 H18.5 L25 10 V15.5"/><path d="M18.5 3.5 V10 H25"/>
<path d="M11 14 H19 M11 18 H15"/>
<path d="M23 18.5 V28.5 M18 23.5 H28"/>''')
newer["icons8open32_OS11"] = outline('''
<path d="M4 25.5 V7.5 Q4 6.5 5 6.5 H11 L13.5 9 H24 Q25 9 25 10 V13.5"/>
<path d="M4 25.5 L8 15.5 Q8.4 14.5 9.4 14.5 H28.6 Q29.6 14.5 29.2 15.5 L25.6 25 Q25.4 25.5 24.8 25.5 Z"/>''')
newer["icons8task32_OS11"] = outline('''
<path d="M11 5.5 H8 Q6.5 5.5 6.5 7 V27 Q6.5 28.5 8 28.5 H16"/><path d="M19 5.5 H22 Q23.5 5.5 23.5 7 V13"/>
<rect x="11" y="3.5" width="8" height="4" rx="1"/>
<path d="M10.5 13.5 L12 15 L14.5 12 M17 14 H20"/><path d="M10.5 20.5 H16"/>
<path d="M27.5 16.5 L30 19 L21.5 27.5 L18.5 28.5 L19.5 25.5 Z"/>''')
newer["icons8save32_OS11"] = outline('''
<path d="M5 6 Q5 5 6 5 H23 L27 9 V26 Q27 27 26 27 H6 Q5 27 5 26 Z"/>
<path d="M10 5 V11 Q10 12 11 12 H20 Q21 12 21 11 V5"/><path d="M17.5 7.5 V9.5"/>
<rect x="9" y="17" width="14" height="10"/>''')
newer["icons8print32_OS11"] = outline('''
<path d="M9 11 V3.5 H23 V11"/>
<path d="M9 23 H6 Q4 23 4 21 V13 Q4 11 6 11 H26 Q28 11 28 13 V21 Q28 23 26 23 H23"/>
<rect x="9" y="18" width="14" height="10.5"/><path d="M12 22 H20 M12 25 H17"/><circle cx="24" cy="15" r="0.6"/>''')
newer["icons8broom32_OS11"] = outline('''
<path d="M28 4 L16.5 16.5"/><path d="M13.2 14.8 L18.2 19.8"/>
<path d="M13.2 14.8 Q7.5 17 3.5 23 Q3 26 4.5 28 Q7 28.8 9.5 28.5 Q15.5 24.5 18.2 19.8"/>
<path d="M8.5 21 L6 26.5 M12 23 L9.5 28"/>''')
newer["RemoveWord32_OS11"] = outline('''
<path d="M3.5 6 H11 M15 6 H28.5 M3.5 26 H15 M19 26 H24"/>
<rect x="3.5" y="11" width="14" height="10" rx="1.5" stroke-dasharray="2.2 2"/>
<circle cx="24" cy="16" r="5.5"/><path d="M22 14 L26 18 M26 14 L22 18"/>''')
newer["RemoveNth32_OS11"] = outline('''
<path d="M3 7 H8 M11 7 H14"/><path d="M16.5 8.5 H21.5"/>
<path d="M3 15 H6"/><path d="M9 16.5 H14"/><path d="M17 15 H20"/>
<path d="M3 23 H9 M12 23 H15"/><path d="M17.5 24.5 H22.5"/>
<path d="M3 30 H7"/>
<circle cx="25" cy="9" r="5.5"/><path d="M23 11.5 V6.5 L27 11.5 V6.5"/>''')
newer["icon32_OS111"] = outline('''
<path d="M6.5 23.5 H4.5 Q3.5 23.5 3.5 22.5 V7 Q3.5 6 4.5 6 H21.5 Q22.5 6 22.5 7 V9"/>
<rect x="8.5" y="10" width="20.5" height="17" rx="1"/>''' + scene_out(8.5, 10, 20.5, 17))
newer["icons8Graphic32_OS11"] = outline('''<rect x="3.5" y="5.5" width="25" height="21" rx="1.5"/>''' + scene_out(3.5, 5.5, 25, 21))
newer["icons8removeimage32_OS11"] = outline('''
<path d="M17 23 H4 Q3 23 3 22 V5.5 Q3 4.5 4 4.5 H24 Q25 4.5 25 5.5 V15"/>''' + scene_out(3, 4.5, 22, 18.5).replace(
    f'L{3 + 22 * 0.75} {4.5 + 18.5 * 0.6} L{3 + 22 - 0.5} {4.5 + 18.5 * 0.85}', '') + '''
<circle cx="24" cy="23.5" r="5.5"/><path d="M22 21.5 L26 25.5 M26 21.5 L22 25.5"/>''')
newer["icons8teamwork32_OS11"] = outline('''
<circle cx="16" cy="9" r="3.8"/><path d="M9 25.5 Q9 16 16 16 Q23 16 23 25.5"/>
<circle cx="7" cy="11.5" r="2.8"/><path d="M2.5 23.5 Q2.5 17 7 17 Q8.3 17 9.3 17.6"/>
<circle cx="25" cy="11.5" r="2.8"/><path d="M29.5 23.5 Q29.5 17 25 17 Q23.7 17 22.7 17.6"/>''')
newer["Help32_OS11"] = outline('''<circle cx="16" cy="16" r="13"/>
<path d="M12.2 12.6 A3.9 3.9 0 1 1 17.9 16 Q16 17 16 19 V19.6"/>''' + f'<circle cx="16" cy="23.4" r="0.9" fill="{INK}"/>')
newer["icons8plus_32_OS11"] = outline('<circle cx="16" cy="16" r="13"/><path d="M16 10 V22 M10 16 H22"/>')
newer["icons8Minus_32_OS11"] = outline('<circle cx="16" cy="16" r="13"/><path d="M10 16 H22"/>')

# ---------------------------------------------------------------------------
# Other interface pictures.

other = {}


def placeholder(bg1, bg2, border, glyph):
    return svg(320, 240, f'''
<rect x="0" y="0" width="320" height="240" fill="url(#bg)"/>
<rect x="10" y="10" width="300" height="220" rx="14" fill="none" stroke="{border}" stroke-width="3" stroke-dasharray="12 8"/>
<g fill="none" stroke="{glyph}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round">
  <rect x="112" y="44" width="96" height="74" rx="8"/>
  <circle cx="182" cy="66" r="8"/>
  <path d="M118 112 L146 80 L166 102 L178 90 L202 112"/>
</g>
<circle cx="210" cy="120" r="19" fill="{glyph}"/>
<path d="M210 110 V130 M200 120 H220" stroke="{bg1}" stroke-width="5" stroke-linecap="round"/>''',
        lin("bg", bg1, bg2))


other["VextLoadPic"] = placeholder("#f6f8fb", "#e7ecf2", "#a9b4c2", "#b9c3d0")
other["VextLoadPicDark"] = placeholder("#353a41", "#2a2e34", "#6b7480", "#5d6672")


def logo_tile(x, y, s):
    """The program's mark: a blue tile holding a page whose middle line has a gap."""
    return f'''
<g transform="translate({x},{y}) scale({s})">
 <rect x="4" y="8" width="92" height="92" rx="20" fill="#000" fill-opacity="0.15"/>
 <rect x="2" y="4" width="92" height="92" rx="20" fill="url(#tile)" stroke="#1b4f8c" stroke-width="2"/>
 <path d="M26 18 H60 L74 32 V84 H26 Z" fill="#ffffff" stroke="#1b4f8c" stroke-width="2" stroke-linejoin="round"/>
 <path d="M60 18 V32 H74" fill="#dfe8f3" stroke="#1b4f8c" stroke-width="2" stroke-linejoin="round"/>
 <g fill="#9fb3c9"><rect x="33" y="40" width="32" height="5" rx="2.5"/><rect x="33" y="64" width="26" height="5" rx="2.5"/></g>
 <rect x="33" y="51" width="11" height="5" rx="2.5" fill="#9fb3c9"/>
 <rect x="47" y="49.5" width="20" height="8" rx="2" fill="#ffc233" stroke="#d48a00" stroke-width="1.5"/>
 <rect x="33" y="75" width="18" height="4" rx="2" fill="#9fb3c9"/>
</g>'''


TILE_DEFS = lin("tile", "#4fa3f7", "#1f63b8")

other["ClozeBox"] = svg(194, 230, logo_tile(7, 10, 1.8) + f'''
<text x="97" y="214" font-family="{FONT}" font-size="34" font-weight="bold" text-anchor="middle" fill="#3a82d8">Oblenta</text>''',
    TILE_DEFS)


def maker(text_colour, sub_colour, ring1, ring2):
    return svg(406, 278, f'''
<g transform="translate(203,96)">
 <circle r="62" fill="none" stroke="url(#ring)" stroke-width="18"/>
 <path d="M-22 -6 H22" stroke="{ring2}" stroke-width="10" stroke-linecap="round"/>
 <path d="M-22 16 H6" stroke="{ring2}" stroke-width="10" stroke-linecap="round" stroke-opacity="0.55"/>
 <circle cx="44" cy="-44" r="12" fill="#ffc233" stroke="#d48a00" stroke-width="2"/>
</g>
<text x="203" y="222" font-family="{FONT}" font-size="54" font-weight="bold" text-anchor="middle" fill="{text_colour}" letter-spacing="2">OBLENTA</text>
<text x="203" y="256" font-family="{FONT}" font-size="22" text-anchor="middle" fill="{sub_colour}" letter-spacing="5">CLASSROOM SOFTWARE</text>''',
        lin("ring", ring1, ring2, 0, 0, 1, 1))


other["VextMobile"] = maker("#1d3557", "#4f6f8f", "#4fa3f7", "#1f63b8")
other["VextMobileDark"] = maker("#f1f5fa", "#b7c6d6", "#8cc4ff", "#4f8fe0")


def gap_lines(x, y, w, rows, colour, gap_colour, seed):
    out = []
    widths = [38, 22, 56, 30, 44, 18, 34, 50, 26, 40]
    for r in range(rows):
        cx = x
        i = 0
        while True:
            ww = widths[(seed + r * 3 + i) % len(widths)]
            if cx + ww > x + w:
                break
            if (seed + r + i) % 5 == 3:
                out.append(f'<rect x="{cx}" y="{y + r * 24 + 6}" width="{ww + 8}" height="4" fill="{gap_colour}"/>')
                ww += 8
            else:
                out.append(f'<rect x="{cx}" y="{y + r * 24}" width="{ww}" height="8" rx="4" fill="{colour}"/>')
            cx += ww + 10
            i += 1
    return "\n".join(out)


def splash_card(tagline=True):
    """The main splash picture: the program's mark, a worksheet page and the title."""
    tag = (f'<text x="42" y="392" font-family="{FONT}" font-size="15" fill="#b8d1ec">'
           'Read · Fill the gaps · Print worksheets</text>') if tagline else ""
    return f'''
<rect x="0" y="0" width="487" height="420" rx="18" fill="url(#card)"/>
<g transform="translate(292,30) rotate(5) scale(0.74)">
 <rect x="4" y="6" width="190" height="240" rx="6" fill="#000" fill-opacity="0.14"/>
 <rect x="0" y="0" width="190" height="240" rx="6" fill="#ffffff" stroke="#b9c7d6" stroke-width="1.5"/>
 <rect x="20" y="22" width="110" height="12" rx="6" fill="#1f63b8"/>
 {gap_lines(20, 56, 150, 7, "#c9d5e2", "#f39c12", 1)}
</g>
{logo_tile(40, 38, 1.55)}
<text x="40" y="292" font-family="{FONT}" font-size="60" font-weight="bold" fill="#ffffff">Oblenta</text>
<text x="42" y="328" font-family="{FONT}" font-size="21" fill="#dbe9f8">Cloze exercises from any passage</text>
<rect x="42" y="352" width="120" height="6" rx="3" fill="#ffc233"/>
{tag}'''


SPLASH_DEFS = TILE_DEFS + lin("card", "#2a76cf", "#123d73", 0, 0, 1, 1)
other["KestruneSplash"] = svg(487, 420, splash_card(), SPLASH_DEFS)


def letter_field(w, h, colour, opacity):
    letters = "abcdefghijklmnopqrstuvwxyz"
    out = []
    state = 2026
    for row, y in enumerate(range(40, h, 56)):
        for col, x in enumerate(range(20 + (row % 2) * 28, w, 56)):
            state = (state * 1103515245 + 12345) % 2147483648
            ch = letters[(state >> 16) % 26]
            out.append(f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="26" fill="{colour}" fill-opacity="{opacity}">{ch}</text>')
    return "\n".join(out)


other["ClozeTextBkgnd"] = svg(607, 568, f'''
<rect x="0" y="0" width="607" height="568" fill="url(#bg)"/>
{letter_field(607, 568, "#ffffff", 0.07)}
<rect x="5" y="5" width="597" height="558" fill="none" stroke="#0e2f58" stroke-width="2" stroke-opacity="0.4"/>''',
    lin("bg", "#153f74", "#0b2545", 0, 0, 1, 1))

other["iconsplash4"] = svg(593, 103, f'''
<rect x="0" y="0" width="593" height="103" fill="url(#strip)"/>
<rect x="0" y="0" width="593" height="3" fill="#ffc233"/>
{"".join(f'<rect x="{24 + i * 42}" y="{36}" width="34" height="34" rx="7" fill="{c}" fill-opacity="0.9"/><text x="{41 + i * 42}" y="{61}" font-family="{FONT}" font-size="20" font-weight="bold" text-anchor="middle" fill="#ffffff">{ch}</text>' for i, (ch, c) in enumerate(zip("CLOZE", ["#e4572e", "#f3a712", "#29bf12", "#1f8ef1", "#8e44ad"])))}
<rect x="{24 + 5 * 42}" y="{62}" width="54" height="6" rx="3" fill="#ffffff" fill-opacity="0.75"/>
<text x="569" y="60" font-family="{FONT}" font-size="17" text-anchor="end" fill="#dbe9f8">Make a worksheet in minutes</text>''',
    lin("strip", "#0f3563", "#0a2343"))

other["KestruneSplashWindows"] = svg(637, 598, f'''
<rect x="0" y="0" width="637" height="598" fill="#0b2545"/>
<rect x="20" y="20" width="597" height="558" fill="url(#bg)" stroke="#000000" stroke-width="2"/>
<g transform="translate(75,40)">{splash_card(False)}</g>
<rect x="22" y="473" width="593" height="103" fill="#0f3563"/>
<rect x="22" y="473" width="593" height="3" fill="#ffc233"/>
<text x="318" y="532" font-family="{FONT}" font-size="18" text-anchor="middle" fill="#dbe9f8">Read · Fill the gaps · Print worksheets</text>''',
    SPLASH_DEFS + lin("bg", "#153f74", "#0b2545", 0, 0, 1, 1))


def layout_well(with_picture, selected):
    bg = "#dcebfd" if selected else "#f4f6f9"
    edge = "#1f63b8" if selected else "#a9b4c2"
    ink = "#7f9cbf" if selected else "#b3bdc9"
    body = [f'<rect x="1.5" y="1.5" width="77" height="89" rx="6" fill="{bg}" stroke="{edge}" stroke-width="{3 if selected else 1.5}"/>',
            '<rect x="14" y="10" width="52" height="70" fill="#ffffff" stroke="#8e9bab" stroke-width="1"/>',
            f'<rect x="20" y="15" width="26" height="4" fill="{edge}"/>']
    y = 25
    for i in range(9):
        left = 20
        if with_picture and i < 4:
            left = 39
        width = 40 - (left - 20) - (8 if i % 3 == 2 else 0)
        body.append(f'<rect x="{left}" y="{y}" width="{width}" height="2.6" fill="{ink}"/>')
        y += 5.8
    if with_picture:
        body.append('<rect x="20" y="25" width="16" height="20" fill="url(#sky)" stroke="#5b7fa3" stroke-width="0.8"/>'
                    '<path d="M20 45 L26 35 L31 41 L33 38 L36 45 Z" fill="#4f9a45"/>'
                    '<circle cx="32" cy="30" r="2" fill="#ffd23f"/>')
    if selected:
        body.append('<circle cx="67" cy="80" r="8" fill="#1f63b8"/>'
                    '<path d="M63.2 80.2 L66 83 L71 77.2" fill="none" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(80, 92, "\n".join(body), lin("sky", "#bfe3ff", "#5aa9ec"))


other["LayoutNoImagePict"] = layout_well(False, False)
other["LayoutSelNoImagePict"] = layout_well(False, True)
other["LayoutLeftImagePict"] = layout_well(True, False)
other["LayoutSelLeftImagePict"] = layout_well(True, True)

# Drawn into a 30 by 30 square from a 36 by 36 area starting 3 pixels above the
# picture, so the picture is 36 wide and 33 high.
other["StyleIconPict"] = svg(36, 33, '''
<path d="M8 2.5 H22 L28 8.5 V31 H8 Z" fill="#ffffff" stroke="#5d6d80" stroke-width="1.2" stroke-linejoin="round"/>
<path d="M22 2.5 V8.5 H28" fill="#dfe8f3" stroke="#5d6d80" stroke-width="1.2" stroke-linejoin="round"/>
<rect x="11" y="7" width="8" height="2.4" fill="#1f63b8"/>
<g fill="#9fb3c9"><rect x="11" y="13" width="14" height="2"/><rect x="11" y="21" width="12" height="2"/><rect x="11" y="25" width="8" height="2"/></g>
<rect x="11" y="17" width="5" height="2" fill="#9fb3c9"/><rect x="18" y="16.2" width="7" height="3.4" rx="0.8" fill="#ffc233" stroke="#d48a00" stroke-width="0.6"/>''')


def main():
    pictures = {}
    pictures.update(classic)
    pictures.update(newer)
    pictures.update(other)
    for name, text in sorted(pictures.items()):
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    # The resource list the program compiles in, one entry per picture, found by name.
    qrc = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/oblenta/pictures">']
    qrc += [f'    <file alias="{name}.svg">artwork/{name}.svg</file>' for name in sorted(pictures)]
    qrc += ['</qresource>', '</RCC>', '']
    with open(os.path.join(HERE, "..", "oblenta_pictures.qrc"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(qrc))
    print(f"{len(pictures)} pictures written")


if __name__ == "__main__":
    main()
