// A small document for the build: the page's own drawing code builds a
// window in it as it builds one in the browser, and it writes what was built
// as HTML, every style the code set becoming a rule of the style sheet (the
// page's policy lets no markup carry a style of its own). It holds only what
// that code uses; anything else it is asked to keep throws, so that nothing
// the code draws is left out unnoticed.

const htmlNamespace = 'http://www.w3.org/1999/xhtml';
const emptyTags = new Set(['img', 'input']);

const kebab = (name) => name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);

function escapeText(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

function escapeAttribute(text) {
  return text.replace(/&/g, '&amp;').replace(/"/g, '&quot;');
}

// element.style: camelCase properties and setProperty, kept in order.
function styleOf() {
  const declarations = new Map();
  const put = (name, value) => {
    if (value === '' || value === null || value === undefined) declarations.delete(name);
    else declarations.set(name, String(value));
  };
  const methods = {
    setProperty: put,
    getPropertyValue: (name) => declarations.get(name) ?? '',
    removeProperty: (name) => declarations.delete(name),
    declarations,
  };
  return new Proxy(methods, {
    get: (target, name) => (name in target ? target[name] : (declarations.get(kebab(String(name))) ?? '')),
    set: (target, name, value) => {
      put(kebab(String(name)), value);
      return true;
    },
  });
}

// A selector as the drawing code writes them: a list of compound selectors
// (a tag, #id, .class, [name] or [name="value"], :not(...), :scope), each
// joined to the next by a space or ">".
function parseCompound(text) {
  const tests = [];
  let rest = text.trim();
  const tag = /^[a-z][a-z0-9]*/i.exec(rest);
  if (tag) {
    tests.push((element) => element.tagName === tag[0].toLowerCase());
    rest = rest.slice(tag[0].length);
  }
  while (rest) {
    let part;
    if ((part = /^\.([\w-]+)/.exec(rest))) {
      const name = part[1];
      tests.push((element) => element.classList.contains(name));
    } else if ((part = /^#([\w-]+)/.exec(rest))) {
      const id = part[1];
      tests.push((element) => element.getAttribute('id') === id);
    } else if ((part = /^\[([\w-]+)(?:="([^"]*)")?\]/.exec(rest))) {
      const [, name, value] = part;
      tests.push((element) => (value === undefined ? element.hasAttribute(name) : element.getAttribute(name) === value));
    } else if ((part = /^:not\(([^()]*)\)/.exec(rest))) {
      const inner = parseCompound(part[1]);
      tests.push((element, scope) => !inner(element, scope));
    } else if ((part = /^:scope/.exec(rest))) {
      tests.push((element, scope) => element === scope);
    } else {
      throw new Error(`the build's document does not read the selector "${text}"`);
    }
    rest = rest.slice(part[0].length);
  }
  return (element, scope) => tests.every((test) => test(element, scope));
}

// Matched from its last compound back, each combinator in turn.
function parseComplex(text) {
  const parts = text.trim().split(/\s*(>)\s*|\s+/).filter((part) => part !== undefined && part !== '');
  const compounds = [];
  const combinators = [];
  for (const part of parts) {
    if (part === '>') combinators[compounds.length - 1] = '>';
    else {
      compounds.push(parseCompound(part));
      combinators.push(' ');
    }
  }
  const matchFrom = (element, index, scope) => {
    if (!compounds[index](element, scope)) return false;
    if (index === 0) return true;
    if (combinators[index - 1] === '>') return element.parentNode !== null && matchFrom(element.parentNode, index - 1, scope);
    for (let at = element.parentNode; at; at = at.parentNode) if (matchFrom(at, index - 1, scope)) return true;
    return false;
  };
  return (element, scope) => matchFrom(element, compounds.length - 1, scope);
}

function parseSelector(text) {
  const complexes = text.split(',').map(parseComplex);
  return (element, scope = null) => complexes.some((matches) => matches(element, scope));
}

class TextNode {
  constructor(text) {
    this.parentNode = null;
    this.data = String(text);
    Object.seal(this);
  }

  get textContent() {
    return this.data;
  }

  markup() {
    return escapeText(this.data);
  }
}

class MarkupElement {
  constructor(document, tagName, namespace) {
    this.ownerDocument = document;
    this.tagName = tagName;
    this.namespaceURI = namespace;
    this.parentNode = null;
    this.childNodes = [];
    this.attributes = new Map();
    this.style = styleOf();
    this.dataset = new Proxy(
      {},
      {
        get: (_, name) => this.getAttribute(`data-${kebab(String(name))}`) ?? undefined,
        set: (_, name, value) => {
          this.setAttribute(`data-${kebab(String(name))}`, value);
          return true;
        },
      },
    );
    this.classList = {
      contains: (name) => this.className.split(/\s+/).includes(name),
      add: (...names) => {
        this.className = [...new Set([...this.className.split(/\s+/).filter(Boolean), ...names])].join(' ');
      },
      remove: (...names) => {
        this.className = this.className
          .split(/\s+/)
          .filter((name) => name && !names.includes(name))
          .join(' ');
      },
      toggle: (name, force = !this.classList.contains(name)) => {
        if (force) this.classList.add(name);
        else this.classList.remove(name);
        return force;
      },
    };
    // The room the document gives it, where the code asks for it.
    this.clientWidth = 0;
    this.clientHeight = 0;
  }

  setAttribute(name, value) {
    this.attributes.set(name, String(value));
  }

  getAttribute(name) {
    return this.attributes.get(name) ?? null;
  }

  hasAttribute(name) {
    return this.attributes.has(name);
  }

  removeAttribute(name) {
    this.attributes.delete(name);
  }

  toggleAttribute(name, force = !this.hasAttribute(name)) {
    if (force) this.setAttribute(name, '');
    else this.removeAttribute(name);
    return force;
  }

  get parentElement() {
    return this.parentNode;
  }

  get children() {
    return this.childNodes.filter((node) => node instanceof MarkupElement);
  }

  get isConnected() {
    let node = this;
    while (node.parentNode) node = node.parentNode;
    return node === this.ownerDocument.documentElement;
  }

  // As a browser has it: none for an element not drawn.
  get offsetParent() {
    for (let node = this; node; node = node.parentNode) if (node.hidden) return null;
    return this.isConnected ? this.parentNode : null;
  }

  get textContent() {
    return this.childNodes.map((node) => node.textContent).join('');
  }

  set textContent(text) {
    this.replaceChildren(String(text));
  }

  adopt(nodes) {
    return nodes.map((node) => {
      const adopted = typeof node === 'string' ? new TextNode(node) : node;
      if (adopted.parentNode) adopted.parentNode.childNodes.splice(adopted.parentNode.childNodes.indexOf(adopted), 1);
      adopted.parentNode = this;
      return adopted;
    });
  }

  append(...nodes) {
    this.childNodes.push(...this.adopt(nodes));
  }

  replaceChildren(...nodes) {
    for (const node of this.childNodes) node.parentNode = null;
    this.childNodes = [];
    this.append(...nodes);
  }

  after(...nodes) {
    const parent = this.parentNode;
    const adopted = parent.adopt(nodes);
    parent.childNodes.splice(parent.childNodes.indexOf(this) + 1, 0, ...adopted);
  }

  remove() {
    if (!this.parentNode) return;
    this.parentNode.childNodes.splice(this.parentNode.childNodes.indexOf(this), 1);
    this.parentNode = null;
  }

  contains(node) {
    for (let at = node; at; at = at.parentNode) if (at === this) return true;
    return false;
  }

  matches(selector) {
    return parseSelector(selector)(this);
  }

  querySelectorAll(selector) {
    const matches = parseSelector(selector);
    const found = [];
    const walk = (element) => {
      for (const child of element.children) {
        if (matches(child, this)) found.push(child);
        walk(child);
      }
    };
    walk(this);
    return found;
  }

  querySelector(selector) {
    return this.querySelectorAll(selector)[0] ?? null;
  }

  focus() {
    this.ownerDocument.activeElement = this;
  }

  // Nothing is laid out here: every box is empty, at the corner.
  getBoundingClientRect() {
    return { x: 0, y: 0, left: 0, top: 0, right: 0, bottom: 0, width: 0, height: 0 };
  }

  // What the drawing code listens to works once the engine has the page.
  addEventListener() {}

  // The element as HTML and its styles as rules, each found from the
  // selector of the element it is in.
  markup(selector, rules) {
    const declarations = [...this.style.declarations].map(([name, value]) => `${name}: ${value};`);
    if (declarations.length) rules.push(`${selector} { ${declarations.join(' ')} }`);
    const attributes = [...this.attributes];
    if (this.value) attributes.push(['value', this.value]);
    if (this.ownerDocument.activeElement === this) attributes.push(['autofocus', '']);
    const open = `<${this.tagName}${attributes.map(([name, value]) => (value === '' ? ` ${name}` : ` ${name}="${escapeAttribute(value)}"`)).join('')}>`;
    if (emptyTags.has(this.tagName)) return open;
    let index = 0;
    const inner = this.childNodes
      .map((node) => (node instanceof MarkupElement ? node.markup(`${selector} > :nth-child(${++index})`, rules) : node.markup()))
      .join('');
    return `${open}${inner}</${this.tagName}>`;
  }
}

// A button or a field: it can be disabled, and a field holds a value (the
// markup starts it with that value).
class FormElement extends MarkupElement {
  constructor(document, tagName, namespace) {
    super(document, tagName, namespace);
    this.value = '';
  }

  get disabled() {
    return this.hasAttribute('disabled');
  }

  set disabled(value) {
    this.toggleAttribute('disabled', Boolean(value));
  }
}

// The element properties the drawing code sets, each kept as the attribute
// that a browser reflects it to.
const reflected = {
  className: 'class',
  id: 'id',
  type: 'type',
  src: 'src',
  srcset: 'srcset',
  alt: 'alt',
  title: 'title',
  autocomplete: 'autocomplete',
  inputMode: 'inputmode',
};
for (const [property, attribute] of Object.entries(reflected)) {
  Object.defineProperty(MarkupElement.prototype, property, {
    get() {
      return this.getAttribute(attribute) ?? '';
    },
    set(value) {
      this.setAttribute(attribute, value);
    },
  });
}
for (const [property, attribute] of [['tabIndex', 'tabindex'], ['width', 'width'], ['height', 'height']]) {
  Object.defineProperty(MarkupElement.prototype, property, {
    get() {
      return Number(this.getAttribute(attribute) ?? 0);
    },
    set(value) {
      this.setAttribute(attribute, String(value));
    },
  });
}
Object.defineProperty(MarkupElement.prototype, 'hidden', {
  get() {
    return this.hasAttribute('hidden');
  },
  set(value) {
    this.toggleAttribute('hidden', Boolean(value));
  },
});
for (const property of ['draggable', 'spellcheck']) {
  Object.defineProperty(MarkupElement.prototype, property, {
    get() {
      return this.getAttribute(property) === 'true';
    },
    set(value) {
      this.setAttribute(property, value ? 'true' : 'false');
    },
  });
}

export class MarkupDocument {
  constructor() {
    this.activeElement = null;
    this.documentElement = this.createElement('html');
    this.body = this.createElement('body');
    this.documentElement.append(this.body);
    this.activeElement = this.body;
  }

  createElement(tagName) {
    const tag = tagName.toLowerCase();
    const Kind = tag === 'button' || tag === 'input' ? FormElement : MarkupElement;
    return Object.seal(new Kind(this, tag, htmlNamespace));
  }

  createElementNS(namespace, tagName) {
    return Object.seal(new MarkupElement(this, tagName, namespace));
  }

  getElementById(id) {
    return this.documentElement.querySelector(`#${id}`);
  }

  querySelectorAll(selector) {
    return this.documentElement.querySelectorAll(selector);
  }

  addEventListener() {}
}

// The custom properties the code set on the document, as the :root rule.
export function rootRule(document) {
  const declarations = [...document.documentElement.style.declarations].map(([name, value]) => `${name}: ${value};`);
  return declarations.length ? `:root { ${declarations.join(' ')} }` : '';
}
