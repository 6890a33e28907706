// Reads the 8-bit, non-interlaced PNGs a browser's screenshot gives, enough to
// look at their pixels: { width, height, rgba } with rows from the top.
import zlib from 'node:zlib';

export function decodePng(buffer) {
  if (buffer.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let offset = 8, width = 0, height = 0, colorType = 0;
  const idat = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('ascii', offset + 4, offset + 8);
    const data = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      const depth = data[8];
      colorType = data[9];
      if (depth !== 8 || data[12] !== 0 || (colorType !== 2 && colorType !== 6)) {
        throw new Error(`unsupported PNG: depth ${depth}, colour type ${colorType}, interlace ${data[12]}`);
      }
    } else if (type === 'IDAT') {
      idat.push(data);
    } else if (type === 'IEND') {
      break;
    }
    offset += 12 + length;
  }
  const channels = colorType === 6 ? 4 : 3;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = pixels.subarray(y * stride, (y + 1) * stride);
    const prev = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? out[i - channels] : 0;
      const b = prev[i];
      const c = i >= channels ? prev[i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[i] = v & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0, j = 0; i < width * height; ++i, j += channels) {
    rgba[i * 4] = pixels[j];
    rgba[i * 4 + 1] = pixels[j + 1];
    rgba[i * 4 + 2] = pixels[j + 2];
    rgba[i * 4 + 3] = channels === 4 ? pixels[j + 3] : 255;
  }
  return { width, height, rgba };
}

// Colour statistics of a rectangle given as fractions of the image.
export function regionStats(image, x0, y0, x1, y1) {
  const xa = Math.floor(x0 * image.width), xb = Math.ceil(x1 * image.width);
  const ya = Math.floor(y0 * image.height), yb = Math.ceil(y1 * image.height);
  const colours = new Set();
  let n = 0, sum = 0, sumSq = 0, bright = 0;
  for (let y = ya; y < yb; ++y) {
    for (let x = xa; x < xb; ++x) {
      const i = (y * image.width + x) * 4;
      const r = image.rgba[i], g = image.rgba[i + 1], b = image.rgba[i + 2];
      const l = 0.299 * r + 0.587 * g + 0.114 * b;
      colours.add(((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4));
      sum += l;
      sumSq += l * l;
      if (l > 200) ++bright;
      ++n;
    }
  }
  const mean = sum / n;
  return { colours: colours.size, mean, deviation: Math.sqrt(Math.max(0, sumSq / n - mean * mean)), brightShare: bright / n };
}

// The share of pixels that differ by more than `threshold` in any channel.
export function changedShare(a, b, x0, y0, x1, y1, threshold = 40) {
  const xa = Math.floor(x0 * a.width), xb = Math.ceil(x1 * a.width);
  const ya = Math.floor(y0 * a.height), yb = Math.ceil(y1 * a.height);
  let changed = 0, n = 0;
  for (let y = ya; y < yb; ++y) {
    for (let x = xa; x < xb; ++x) {
      const i = (y * a.width + x) * 4;
      if (Math.abs(a.rgba[i] - b.rgba[i]) > threshold || Math.abs(a.rgba[i + 1] - b.rgba[i + 1]) > threshold ||
          Math.abs(a.rgba[i + 2] - b.rgba[i + 2]) > threshold) ++changed;
      ++n;
    }
  }
  return changed / n;
}
