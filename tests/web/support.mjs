// What the browser test and the page benchmark share: the site served on
// 127.0.0.1, Chromium started on SwiftShader, waiting, and reading the
// page's pixels.
import {spawn} from "node:child_process";
import path from "node:path";
import {fileURLToPath} from "node:url";

import puppeteer from "puppeteer-core";

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const WIDTH = 1280, HEIGHT = 720;

export function launch() {
  return puppeteer.launch({
    executablePath: process.env.HB_CHROMIUM || "/usr/bin/chromium-headless-shell",
    headless: "shell",
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", `--window-size=${WIDTH},${HEIGHT}`],
  });
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export function serve(site) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [path.join(root, "scripts/web-serve.py"), site, "0"], {stdio: ["ignore", "pipe", "ignore"]});
    server.stdout.on("data", (chunk) => {
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(chunk.toString());
      if (m) resolve({server, base: `http://127.0.0.1:${m[1]}/`});
    });
    server.on("exit", (code) => reject(new Error(`the server stopped (${code})`)));
  });
}

export async function until(what, test, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    if (await test()) return;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

// A fresh browser context (its own store) whose saved game holds `store`
// (integer keys) before the page opens at `query`; the page's event
// stream (with events=1 in the query) is collected in `events`;
// `beforePage` runs in the page before its own scripts.
export async function openWithStore(browser, base, store, query, beforePage) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: WIDTH, height: HEIGHT, hasTouch: true});
  if (beforePage) await page.evaluateOnNewDocument(beforePage);
  const events = [];
  page.on("console", (m) => {
    const text = m.text();
    if (text.startsWith("{")) events.push(JSON.parse(text));
  });
  const started = () => page.waitForFunction(() => typeof Module !== "undefined" && Module.hbFirstFrameMs, {timeout: 30000});
  await page.goto(`${base}index.html`, {waitUntil: "load"});
  await started();
  await page.evaluate((store) => new Promise((resolve, reject) => {
    const doc = {};
    for (const [k, v] of Object.entries(store)) doc[k] = {i: v};
    Module.FS.writeFile("/save/prefs.json", JSON.stringify(doc));
    Module.FS.syncfs(false, (e) => (e ? reject(e) : resolve()));
  }), store);
  events.length = 0;
  await page.goto(`${base}index.html?${query}`, {waitUntil: "load"});
  await started();
  return {context, page, events};
}

// A finger drawn from one point to another over `ms`, as a touch screen
// reports it: each event stamped with the moment it happens and sent then,
// without waiting for the page to take the one before (a slow frame takes
// them late, as on a phone). Puppeteer's own touch moves each wait for a
// frame, which stretches a quick swipe to a second on a slow page.
export async function swipe(page, [x1, y1], [x2, y2], ms = 250, samples = 10) {
  const client = await page.createCDPSession();
  const start = Date.now();
  const sent = [];
  const send = (type, touchPoints, at) =>
    sent.push(client.send("Input.dispatchTouchEvent", {type, touchPoints, timestamp: (start + at) / 1000}));
  send("touchStart", [{x: x1, y: y1}], 0);
  for (let i = 1; i <= samples; i++) {
    const at = (ms * i) / samples;
    await sleep(start + at - Date.now());
    const k = i / samples;
    send("touchMove", [{x: x1 + (x2 - x1) * k, y: y1 + (y2 - y1) * k}], at);
  }
  send("touchEnd", [], ms);
  await Promise.all(sent);
  await client.detach();
}

// A screenshot of the page, or of one region of it, as RGBA bytes.
export async function pixels(page, [x0, y0, x1, y1] = [0, 0, WIDTH, HEIGHT]) {
  const png = await page.screenshot({type: "png", clip: {x: x0, y: y0, width: x1 - x0, height: y1 - y0}});
  const rgba = await page.evaluate(async (data) => {
    const img = new Image();
    img.src = "data:image/png;base64," + data;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    return Array.from(g.getImageData(0, 0, img.width, img.height).data);
  }, Buffer.from(png).toString("base64"));
  return {png, x0, y0, width: x1 - x0, rgba};
}

// The share of a region's pixels that pass `test` (every 4th pixel each way).
export function share(shot, [x0, y0, x1, y1], test) {
  let hits = 0, all = 0;
  for (let y = y0; y < y1; y += 4) {
    for (let x = x0; x < x1; x += 4) {
      const i = ((y - shot.y0) * shot.width + (x - shot.x0)) * 4;
      all++;
      if (test({r: shot.rgba[i], g: shot.rgba[i + 1], b: shot.rgba[i + 2]})) hits++;
    }
  }
  return hits / all;
}

// Whether a region of the page now shows mostly `test`'s colour.
export async function shows(page, region, test, least) {
  return share(await pixels(page, region), region, test) > least;
}

export const grass = ({r, g, b}) => g > 150 && g > r + 40 && g > b + 40;
export const sky = ({r, g, b}) => b > 180 && b > r + 30;
export const darkPanel = ({r, g, b}) => r < 90 && g < 90 && b < 120;
export const green = ({r, g, b}) => g > 150 && r < 120 && b < 140;
export const white = ({r, g, b}) => r > 220 && g > 220 && b > 220;
export const pink = ({r, g, b}) => r > 200 && g < 170 && b > 120;

