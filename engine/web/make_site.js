#!/usr/bin/env node
// Puts the web build's site together: the page, its script, the program, the pictures and
// sounds, and the file list that the page (picture sizes) and the offline cache share.
//   make_site.js PROGRAM_DIR RESOURCES_DIR ICON_DIR OUT_DIR
// ICON_DIR holds the launcher's icon rendered at 192 and 512 and the maskable one
// (packaging/, see render_icons.sh there).
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const [programDir, resourcesDir, iconDir, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: make_site.js PROGRAM_DIR RESOURCES_DIR ICON_DIR OUT_DIR');
  process.exit(2);
}
const pageDir = path.join(__dirname, 'page');

function fail(message) {
  console.error('make_site: ' + message);
  process.exit(1);
}

// Width and height from a PNG's header, or null when it is not a PNG.
function pngSize(file) {
  const fd = fs.openSync(file, 'r');
  const h = Buffer.alloc(24);
  const n = fs.readSync(fd, h, 0, 24, 0);
  fs.closeSync(fd);
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  if (n < 24 || !h.subarray(0, 8).equals(signature) || h.toString('latin1', 12, 16) !== 'IHDR') return null;
  return [h.readUInt32BE(16), h.readUInt32BE(20)];
}

function walk(dir, prefix = '') {
  const names = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => (a.name < b.name ? -1 : 1))) {
    const rel = prefix + entry.name;
    if (entry.isDirectory()) names.push(...walk(path.join(dir, entry.name), rel + '/'));
    else if (entry.isFile() || entry.isSymbolicLink()) names.push(rel);
  }
  return names;
}

// A fresh folder each time, so nothing of an older build is served; refuse to empty a
// folder that is not a site of ours.
if (fs.existsSync(out)) {
  const ours = fs.existsSync(path.join(out, 'files.js')) || fs.readdirSync(out).length === 0;
  if (!ours) fail(out + ' is not empty and holds no site of ours; not touching it');
  fs.rmSync(out, { recursive: true, force: true });
}
fs.mkdirSync(path.join(out, 'resources'), { recursive: true });

const hash = crypto.createHash('sha256');
function place(from, to) {
  const data = fs.readFileSync(from);
  hash.update(to + '\0').update(data);
  fs.mkdirSync(path.dirname(path.join(out, to)), { recursive: true });
  fs.writeFileSync(path.join(out, to), data);
}

const pageFiles = ['index.html', 'loading.js', 'page.js', 'turn_me.svg', 'manifest.webmanifest'];
const icons = { 'icon-192.png': 'kidskitchen-192.png', 'icon-512.png': 'kidskitchen-512.png',
  'icon-maskable.png': 'kidskitchen-maskable-512.png' };
const site = pageFiles.concat(Object.keys(icons), ['kidskitchen.js', 'kidskitchen.wasm', 'files.js']);
for (const name of pageFiles) place(path.join(pageDir, name), name);
for (const [name, from] of Object.entries(icons)) {
  if (!fs.existsSync(path.join(iconDir, from))) fail('no ' + path.join(iconDir, from));
  place(path.join(iconDir, from), name);
}
for (const name of ['kidskitchen.js', 'kidskitchen.wasm']) {
  const from = path.join(programDir, name);
  if (!fs.existsSync(from)) fail('no ' + from + ': build the program first');
  place(from, name);
}

const pictures = {};
const sounds = [];
let plan = '';  // which pictures each scene shows: the game reads it from its file system
for (const name of walk(resourcesDir)) {
  const from = path.join(resourcesDir, name);
  // The desktop window's icon is no picture of the game's (the page has its own).
  if (name.startsWith('icon/')) continue;
  if (name.endsWith('.png')) {
    const size = pngSize(from);
    // A broken picture is left out, so the game names it as missing, as on the desktop.
    if (!size) {
      console.error('make_site: ' + from + ' is not a PNG picture; left out');
      continue;
    }
    pictures[name] = size;
  } else if (name.endsWith('.mp3')) {
    sounds.push(name);
  } else if (name === 'picture_plan.txt') {
    plan = fs.readFileSync(from, 'utf8');
    continue;
  } else {
    continue;
  }
  place(from, 'resources/' + name);
}

hash.update('picture_plan.txt\0').update(plan);
const list = { version: hash.digest('hex').slice(0, 16), site, pictures, sounds, plan };
const listing = 'self.KK_FILES = ' + JSON.stringify(list) + ';\n';
fs.writeFileSync(path.join(out, 'files.js'), listing);
fs.writeFileSync(path.join(out, 'sw.js'), listing + fs.readFileSync(path.join(pageDir, 'sw.js'), 'utf8'));
// What a screen downloads: everything but the pictures of the two sets it does not read.
const setOf = name => (/^\dx\//.exec(name) || [''])[0];
const bytes = name => fs.statSync(path.join(out, name)).size;
const common = site.concat(sounds.map(n => 'resources/' + n)).reduce((sum, n) => sum + bytes(n), 0);
const sets = ['', '2x/', '3x/'].map(set => {
  const names = Object.keys(pictures).filter(n => setOf(n) === set);
  const mb = (common + names.reduce((sum, n) => sum + bytes('resources/' + n), 0)) / 1e6;
  return `${set ? set.slice(0, 2) : '1x'} ${names.length} pictures, ${mb.toFixed(1)} MB`;
});
console.log('make_site: ' + out + ': ' + sounds.length + ' sounds; a screen downloads ' + sets.join(', ') +
  '; version ' + list.version);
