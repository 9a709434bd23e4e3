// The web build's figures: download sizes, page load to the first drawn
// frame, and frame times on the menu and in the battle (the heaviest
// level), in Debian's headless Chromium on SwiftShader at 1280×720.
//
//   node bench/web/page.mjs [SITE_FOLDER] [RUNS]
//
// Needs the browser test's packages (cd tests/web && npm ci --ignore-scripts).
// Frame times are the intervals between the browser's animation frames
// while the game runs, so they include drawing on SwiftShader (the CPU).
// Beside them: the time the page's own frame takes (the game's step and
// the WebGL calls it makes, inside the animation frame's callback) and the
// WebGL calls a frame makes, by name, which show what of ours costs.
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

import {green, launch, openWithStore, root, serve, shows, sleep, until} from "../../tests/web/support.mjs";

const site = path.resolve(process.argv[2] || path.join(root, "build/web"));
const runs = Number(process.argv[3] || 5);

function sizes() {
  const rows = [];
  let raw = 0, gz = 0;
  for (const name of ["hoofbeat.wasm", "hoofbeat.js", "hoofbeat.data", "index.html"]) {
    const bytes = fs.readFileSync(path.join(site, name));
    const packed = zlib.gzipSync(bytes, {level: 9}).length;
    raw += bytes.length;
    gz += packed;
    rows.push(`${name.padEnd(14)} ${(bytes.length / 1024).toFixed(0).padStart(6)} KB raw ${(packed / 1024).toFixed(0).padStart(6)} KB gzipped`);
  }
  rows.push(`${"all".padEnd(14)} ${(raw / 1024).toFixed(0).padStart(6)} KB raw ${(gz / 1024).toFixed(0).padStart(6)} KB gzipped`);
  return rows;
}

// Before the page's scripts run: every animation frame callback is timed
// and every WebGL2 call counted, into window.hbProfile.
function instrument() {
  const raf = window.requestAnimationFrame.bind(window);
  // The benchmark's own frame counting goes through `raf`, untimed.
  const profile = (window.hbProfile = {callbackMs: [], calls: {}, raf});
  window.requestAnimationFrame = (callback) => raf((now) => {
    const start = performance.now();
    callback(now);
    profile.callbackMs.push(performance.now() - start);
  });
  const gl = WebGL2RenderingContext.prototype;
  for (const name of Object.getOwnPropertyNames(gl)) {
    const d = Object.getOwnPropertyDescriptor(gl, name);
    if (typeof d.value !== "function" || name === "constructor") continue;
    const original = d.value;
    gl[name] = function (...args) {
      profile.calls[name] = (profile.calls[name] || 0) + 1;
      return original.apply(this, args);
    };
  }
}

async function newPage(browser) {
  const context = await browser.createBrowserContext();  // a fresh store each time
  const page = await context.newPage();
  await page.setViewport({width: 1280, height: 720, hasTouch: true});
  return {context, page};
}

async function firstFrameMs(browser, base) {
  const {context, page} = await newPage(browser);
  await page.goto(`${base}index.html`, {waitUntil: "load"});
  await page.waitForFunction(() => typeof Module !== "undefined" && Module.hbFirstFrameMs, {timeout: 30000});
  const ms = await page.evaluate(() => Module.hbFirstFrameMs);
  await context.close();
  return ms;
}

// The intervals between animation frames over `seconds`, the page's own
// frame times (when instrumented) and its WebGL calls a frame.
async function frameTimes(page, seconds) {
  return page.evaluate((seconds) => new Promise((resolve) => {
    const profile = window.hbProfile;
    const nextFrame = profile ? profile.raf : requestAnimationFrame;
    if (profile) {
      profile.callbackMs.length = 0;
      profile.calls = {};
    }
    const times = [];
    let last = 0;
    const end = performance.now() + seconds * 1000;
    const step = (now) => {
      if (last) times.push(now - last);
      last = now;
      if (now < end) nextFrame(step);
      else resolve({times, profile: profile && {callbackMs: profile.callbackMs, calls: profile.calls}});
    };
    nextFrame(step);
  }), seconds);
}

function report(what, {times, profile}) {
  console.log(`Frame times, ${what}: ${percentiles(times)}`);
  if (!profile) return;
  console.log(`  the page's own frame (game step and WebGL calls): ${percentiles(profile.callbackMs)}`);
  const frames = times.length + 1;
  const calls = Object.entries(profile.calls).sort((a, b) => b[1] - a[1]);
  const total = calls.reduce((sum, [, n]) => sum + n, 0);
  const top = calls.slice(0, 8).map(([name, n]) => `${name} ${(n / frames).toFixed(0)}`).join(", ");
  console.log(`  WebGL calls a frame: ${(total / frames).toFixed(0)} (${top})`);
}

function percentiles(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const at = (p) => sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
  return `p50 ${at(50).toFixed(1)} ms, p90 ${at(90).toFixed(1)} ms, p99 ${at(99).toFixed(1)} ms over ${times.length} frames`;
}

// The battle: episode 0's activity 4, stored before the page starts in the level.
async function battle(browser, base) {
  const store = {EPISODE: 0, CurrentActivity: 4, ACTLOCKS0: 4, CurrentTut: 5, SKINS0: 1};
  const {context, page} = await openWithStore(browser, base, store, "scene=2", instrument);
  // The opening cut scene, then the objective panel: its Play starts the duel.
  await until("the level's Play", () => shows(page, [700, 548, 820, 562], green, 0.8), 30000);
  await page.touchscreen.tap(760, 530);
  await sleep(2000);
  const times = await frameTimes(page, 8);
  await page.screenshot({path: path.join(root, "build/web-shots/bench-battle.png")});
  await context.close();
  return times;
}

async function menu(browser, base) {
  const {context, page} = await newPage(browser);
  await page.evaluateOnNewDocument(instrument);
  await page.goto(`${base}index.html`, {waitUntil: "load"});
  await page.waitForFunction(() => typeof Module !== "undefined" && Module.hbFirstFrameMs, {timeout: 30000});
  await sleep(3000);  // the start scene hands over to the menu
  const times = await frameTimes(page, 8);
  await context.close();
  return times;
}

async function main() {
  fs.mkdirSync(path.join(root, "build/web-shots"), {recursive: true});
  console.log("Download sizes:");
  for (const row of sizes()) console.log("  " + row);
  const {server, base} = await serve(site);
  const browser = await launch();
  const loads = [];
  for (let i = 0; i < runs; i++) loads.push(await firstFrameMs(browser, base));
  loads.sort((a, b) => a - b);
  console.log(`Page load to the first drawn frame: median ${loads[Math.floor(loads.length / 2)].toFixed(0)} ms ` +
              `(${loads.map((t) => t.toFixed(0)).join(", ")} ms over ${runs} loads)`);
  report("menu", await menu(browser, base));
  report("battle", await battle(browser, base));
  await browser.close();
  server.kill();
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
