// Clicks a program under X and times, from the mouse button's release, the
// first frame that shows the click's effect: the first damage (XDamage on the
// root window) inside the clicked window, or inside the window the click
// opens. Commands, one a line on standard input; each answers one line:
//   window TITLE        wait for the top-level window of that title   -> ok
//   click X Y same      click at X,Y in it, time its repaint          -> ms
//   click X Y new       click, time the window it opens               -> ms
//   menu X Y K N        open the menu whose title is at X,Y, click the
//                       K-th of its N items, time the window it opens -> ms
//   move X Y            move the window opened last to X,Y on screen   -> ok
//   title               the title of the window opened last            -> it
//   close               close the window opened last (WM_DELETE_WINDOW) -> ok
// A wait longer than five seconds answers "timeout".
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <cstdio>
#include <cstring>
#include <ctime>

static Display* dpy;
static Window root;
static int damageEvent;
static Window target, opened;
// The last top-level window mapped, whatever was being waited for.
static Window lastMapped;

static double Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The next event, or 0 once the deadline (ms on the Now clock) has passed.
static int NextEvent(XEvent* event, double deadline) {
    while (!XPending(dpy)) {
        double left = deadline - Now();
        if (left <= 0) return 0;
        struct pollfd fd = {ConnectionNumber(dpy), POLLIN, 0};
        poll(&fd, 1, (int)left + 1);
    }
    XNextEvent(dpy, event);
    return 1;
}

// The window's title, or "" when it has none.
static void TitleOf(Window w, char* title, std::size_t room) {
    Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom name = XInternAtom(dpy, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* value = NULL;
    title[0] = '\0';
    if (XGetWindowProperty(dpy, w, name, 0, 1024, False, utf8, &type, &format, &count, &after, &value) == Success &&
        value != NULL) {
        snprintf(title, room, "%s", (char*)value);
        XFree(value);
    }
}

static int Titled(Window w, const char* title) {
    char name[1024];
    TitleOf(w, name, sizeof name);
    return strcmp(name, title) == 0;
}

static int Viewable(Window w) {
    XWindowAttributes a;
    return XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable && !a.override_redirect;
}

static Window FindTitled(const char* title) {
    Window parent, *children;
    unsigned int count;
    Window found = 0;
    Window top;
    if (!XQueryTree(dpy, root, &top, &parent, &children, &count)) return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        if (Viewable(children[i]) && Titled(children[i], title)) found = children[i];
    }
    if (children) XFree(children);
    return found;
}

static XRectangle OnScreen(Window w) {
    XWindowAttributes a;
    Window child;
    int x = 0, y = 0;
    XGetWindowAttributes(dpy, w, &a);
    XTranslateCoordinates(dpy, w, root, 0, 0, &x, &y, &child);
    XRectangle r = {(short)x, (short)y, (unsigned short)a.width, (unsigned short)a.height};
    return r;
}

static int Inside(const XRectangle* a, const XRectangle* b) {
    return a->x < b->x + b->width && b->x < a->x + a->width && a->y < b->y + b->height && b->y < a->y + a->height;
}

// Lets the programs settle: events are read until none came for 150 ms.
// Answers the last top-level window mapped since the click, 0 if none was.
static Window Settle(void) {
    XEvent event;
    while (NextEvent(&event, Now() + 150)) {
        if (event.type == MapNotify && !event.xmap.override_redirect) lastMapped = event.xmap.window;
    }
    return lastMapped;
}

static void Close(Window w) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = w;
    message.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = (long)XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &message);
    XFlush(dpy);
}

static void Press(int x, int y) {
    XTestFakeMotionEvent(dpy, -1, x, y, 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XFlush(dpy);
}

static double Release(void) {
    XSync(dpy, False);
    double start = Now();
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XFlush(dpy);
    return start;
}

// The time from `start` to the first damage inside `w`, or to the first
// damage inside the first window mapped after `start` when w is 0.
static double TimeToFrame(double start, Window w, int overrideRedirect, Window* mapped) {
    double deadline = Now() + 5000;
    XRectangle box = {0, 0, 0, 0};
    if (w) box = OnScreen(w);
    XEvent event;
    while (NextEvent(&event, deadline)) {
        if (event.type == MapNotify && !event.xmap.override_redirect) lastMapped = event.xmap.window;
        if (event.type == MapNotify && !w && event.xmap.override_redirect == overrideRedirect) {
            w = event.xmap.window;
            box = OnScreen(w);
            if (mapped) *mapped = w;
            if (overrideRedirect) return Now() - start;
        } else if (event.type == damageEvent + XDamageNotify && w) {
            XDamageNotifyEvent* damage = (XDamageNotifyEvent*)&event;
            if (Inside(&damage->area, &box)) return Now() - start;
        }
    }
    return -1;
}

static void Say(const char* answer) {
    puts(answer);
    fflush(stdout);
}

static void Answer(double ms) {
    if (ms < 0) {
        printf("timeout\n");
    } else {
        printf("%.3f\n", ms);
    }
    fflush(stdout);
}

int main(void) {
    dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "click_timer: no X display\n");
        return 1;
    }
    int damageError, xtest[4];
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError) ||
        !XTestQueryExtension(dpy, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
        fprintf(stderr, "click_timer: the X server lacks DAMAGE or XTEST\n");
        return 1;
    }
    root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XDamageCreate(dpy, root, XDamageReportRawRectangles);

    char line[1024];
    while (fgets(line, sizeof line, stdin)) {
        line[strcspn(line, "\n")] = '\0';
        int x, y, k, n;
        char how[8];
        if (strncmp(line, "window ", 7) == 0) {
            double deadline = Now() + 5000;
            while (!(target = FindTitled(line + 7)) && Now() < deadline) {
                XEvent event;
                NextEvent(&event, Now() + 20);
            }
            Settle();
            Say(target ? "ok" : "timeout");
        } else if (sscanf(line, "click %d %d %7s", &x, &y, how) == 3) {
            XRectangle box = OnScreen(target);
            Press(box.x + x, box.y + y);
            Settle();
            lastMapped = 0;
            int same = strcmp(how, "same") == 0;
            Answer(TimeToFrame(Release(), same ? target : 0, False, &opened));
            // A day may bring a message box: it is answered, as a player would.
            for (Window box = Settle(); same && box; box = Settle()) {
                lastMapped = 0;
                Close(box);
            }
        } else if (sscanf(line, "menu %d %d %d %d", &x, &y, &k, &n) == 4) {
            // A menu opens on the press.
            XRectangle box = OnScreen(target);
            Window popup = 0;
            Press(box.x + x, box.y + y);
            TimeToFrame(Now(), 0, True, &popup);
            Settle();
            Release();
            Settle();
            if (!popup) {
                Say("timeout");
                continue;
            }
            XRectangle menu = OnScreen(popup);
            Press(menu.x + menu.width / 2, menu.y + menu.height * (2 * k + 1) / (2 * n));
            Settle();
            Answer(TimeToFrame(Release(), 0, False, &opened));
            Settle();
        } else if (sscanf(line, "move %d %d", &x, &y) == 2) {
            if (opened) XMoveWindow(dpy, opened, x, y);
            Settle();
            Say("ok");
        } else if (strcmp(line, "title") == 0) {
            char title[1024];
            TitleOf(opened, title, sizeof title);
            Say(title);
        } else if (strcmp(line, "close") == 0) {
            if (opened) Close(opened);
            Settle();
            Say("ok");
        } else {
            Say("unknown command");
        }
    }
    XCloseDisplay(dpy);
    return 0;
}
