// One element per control, chosen by its kind, named after the control in
// data-control; show() draws what the model holds now.
import { applyFont, cssColour, drawLines } from './text.js';

function place(element, box) {
  const [x, y, width, height] = box;
  element.style.left = `${x}px`;
  element.style.top = `${y}px`;
  element.style.width = `${width}px`;
  element.style.height = `${height}px`;
}

function showCommon(element, state) {
  element.hidden = !state.visible;
  if ('disabled' in element) element.disabled = !state.enabled;
}

function setName(element, spoken) {
  if (spoken) element.setAttribute('aria-label', spoken);
  else element.removeAttribute('aria-label');
}

function label(design) {
  const element = document.createElement('div');
  element.className = 'control label';
  element.style.textAlign = design.alignment;
  // A screen reader reads the control's spoken name ("Деньги: 325"), the
  // eye sees its text.
  const spoken = document.createElement('span');
  spoken.className = 'visually-hidden';
  const text = document.createElement('span');
  text.className = 'text';
  text.setAttribute('aria-hidden', 'true');
  element.append(spoken, text);
  return {
    element,
    show(state) {
      drawLines(text, state.layout.text);
      applyFont(element, state.layout.text);
      spoken.textContent = state.spoken;
      element.style.color = cssColour(state.fore);
      element.style.backgroundColor = cssColour(state.back);
      element.toggleAttribute('data-disabled', !state.enabled);
      element.hidden = !state.visible;
    },
  };
}

function button(design, events) {
  const element = document.createElement('button');
  element.type = 'button';
  element.className = design.graphical ? 'control button graphical' : 'control button';
  element.addEventListener('click', () => events.click());
  const caption = document.createElement('span');
  caption.className = 'caption';
  caption.setAttribute('aria-hidden', 'true');
  element.append(caption);
  return {
    element,
    accessKey: null,
    show(state) {
      drawLines(caption, state.layout.text);
      applyFont(element, state.layout.text);
      this.accessKey = state.layout.accessKey || null;
      setName(element, state.spoken);
      if (design.graphical) {
        element.style.color = cssColour(state.fore);
        element.style.backgroundColor = cssColour(state.back);
      }
      showCommon(element, state);
    },
  };
}

function textBox(design, events) {
  const element = document.createElement('input');
  element.type = 'text';
  element.className = 'control textbox';
  element.spellcheck = false;
  element.autocomplete = 'off';
  // Digits and the decimal point on a phone's keyboard; any text still goes.
  if (design.numeric) element.inputMode = 'decimal';
  // Every change counts as typed, a paste or a screen reader's included.
  element.addEventListener('input', () => events.type(element.value));
  element.addEventListener('click', () => events.click());
  return {
    element,
    show(state) {
      applyFont(element, state.layout.text);
      if (element.value !== state.text) element.value = state.text;
      setName(element, state.spoken);
      element.style.color = cssColour(state.fore);
      element.style.backgroundColor = cssColour(state.back);
      showCommon(element, state);
    },
  };
}

function option(design, events) {
  const element = document.createElement('button');
  element.type = 'button';
  element.className = 'control option';
  element.setAttribute('role', 'radio');
  const mark = document.createElement('span');
  mark.className = 'mark';
  const caption = document.createElement('span');
  caption.className = 'caption';
  caption.setAttribute('aria-hidden', 'true');
  element.append(mark, caption);
  // The game decides which option is checked: the element shows the model.
  element.addEventListener('click', () => events.click());
  return {
    element,
    accessKey: null,
    show(state) {
      drawLines(caption, state.layout.text);
      applyFont(element, state.layout.text);
      this.accessKey = state.layout.accessKey || null;
      setName(element, state.spoken);
      element.setAttribute('aria-checked', String(state.checked));
      element.style.color = cssColour(state.fore);
      element.style.backgroundColor = cssColour(state.back);
      showCommon(element, state);
    },
  };
}

function frame(design) {
  const element = document.createElement('div');
  element.className = 'control frame';
  element.setAttribute('role', 'group');
  const edge = document.createElement('div');
  edge.className = 'edge';
  const caption = document.createElement('span');
  caption.className = 'frame-caption';
  caption.id = `${design.window}-${design.name}-caption`;
  element.setAttribute('aria-labelledby', caption.id);
  element.append(edge, caption);
  return {
    element,
    show(state) {
      const text = state.layout.text;
      // The border runs through the middle of the caption's line.
      edge.style.top = `${Math.floor(text.lineHeight / 2)}px`;
      drawLines(caption, text);
      caption.hidden = state.text === '';
      caption.style.setProperty('--caption-back', cssColour(state.back));
      element.style.color = cssColour(state.fore);
      element.toggleAttribute('data-disabled', !state.enabled);
      element.hidden = !state.visible;
    },
  };
}

function picture(design, events, picturesUrl) {
  const element = document.createElement('div');
  element.className = design.stretch ? 'control picture stretch' : 'control picture';
  const image = document.createElement('img');
  image.src = `${picturesUrl}/${design.picture}.svg`;
  image.alt = '';
  image.draggable = false;
  element.append(image);
  if (design.reacts) {
    // The flag is a button to the keyboard: Enter or the space bar clicks it.
    element.setAttribute('role', 'button');
    element.tabIndex = 0;
    element.addEventListener('click', () => events.click());
    element.addEventListener('keydown', (event) => {
      if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
      if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        if (!event.repeat || event.key === 'Enter') events.click();
      }
    });
  } else {
    element.setAttribute('role', 'img');
  }
  return {
    element,
    show(state) {
      if (state.spoken) element.setAttribute('aria-label', state.spoken);
      else if (design.reacts) element.removeAttribute('aria-label');
      else element.removeAttribute('role');
      if (design.reacts) element.setAttribute('aria-disabled', String(!state.enabled));
      element.hidden = !state.visible;
    },
  };
}

const svgNamespace = 'http://www.w3.org/2000/svg';

function line(design) {
  const element = document.createElementNS(svgNamespace, 'svg');
  element.setAttribute('class', 'control line');
  element.setAttribute('aria-hidden', 'true');
  const stroke = document.createElementNS(svgNamespace, 'line');
  stroke.setAttribute('stroke-width', '1');
  element.append(stroke);
  // From one end to the other, in the parent's pixels.
  const placeEnds = ([x1, y1, x2, y2]) => {
    const left = Math.min(x1, x2);
    const top = Math.min(y1, y2);
    element.style.left = `${left}px`;
    element.style.top = `${top}px`;
    element.setAttribute('width', String(Math.abs(x2 - x1) + 1));
    element.setAttribute('height', String(Math.abs(y2 - y1) + 1));
    stroke.setAttribute('x1', String(x1 - left + 0.5));
    stroke.setAttribute('y1', String(y1 - top + 0.5));
    stroke.setAttribute('x2', String(x2 - left + 0.5));
    stroke.setAttribute('y2', String(y2 - top + 0.5));
  };
  placeEnds(design.ends);
  return {
    element,
    place(layout) {
      if (layout.ends) placeEnds(layout.ends);
    },
    show(state) {
      stroke.setAttribute('stroke', cssColour(state.fore));
      element.style.display = state.visible ? '' : 'none';
    },
  };
}

function roundedRectangle(design) {
  const element = document.createElement('div');
  element.className = 'control shape';
  element.setAttribute('aria-hidden', 'true');
  const radius = Math.min(design.box[2], design.box[3]) / 4;
  element.style.borderRadius = `${radius}px`;
  element.style.borderStyle = 'solid';
  element.style.borderWidth = '1px';
  return {
    element,
    show(state) {
      element.style.borderColor = cssColour(state.fore);
      element.style.backgroundColor = cssColour(state.back);
      element.hidden = !state.visible;
    },
  };
}

const makers = { label, button, textbox: textBox, option, frame, picture, line, roundrect: roundedRectangle };

// events: { click(), type(text) }; picturesUrl: where the SVG sources are.
export function createControl(design, events, picturesUrl) {
  const control = makers[design.kind](design, events, picturesUrl);
  const { element } = control;
  element.dataset.control = design.name;
  control.place ??= (layout) => {
    if (layout.box) place(element, layout.box);
  };
  control.place(design);
  if (design.cross) element.classList.add('cross');
  // Tab stops at every figure, read-only, as on the desktop; a decoration,
  // or the caption a figure is read with, says nothing of its own.
  if (design.figure) element.tabIndex = 0;
  if (design.silent) element.setAttribute('aria-hidden', 'true');
  return control;
}
