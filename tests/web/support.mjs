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

