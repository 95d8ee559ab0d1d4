// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// A seat for weston's headless compositor whose pointer and keyboard a test
// drives. The headless backend has no input devices, and a Wayland client
// cannot send input to another, so without this a program under test never
// gets a key, a click or a keyboard focus.
//
// Loaded with `weston --modules=.../labelpack-test-seat.so`. It listens on the
// UNIX socket named by LABELPACK_TEST_SEAT and takes one command a line:
//
//   motion X Y          pointer to X,Y in the compositor's global space
//   button CODE press   a pointer button (Linux evdev code: 272 is left,
//   button CODE release   273 right) goes down or up
//   axis VALUE          vertical scroll by VALUE (positive is down)
//   key CODE press      a key (Linux evdev code) goes down or up
//   key CODE release
//   views               one line "X Y WIDTH HEIGHT TITLE" for each mapped
//                       desktop surface (top-level windows, menus, tooltips),
//                       topmost first; X,Y is where its surface starts
//
// Every command is answered with "ok" (after any lines it prints) or
// "error WHY". Events go in as the compositor's own input devices would
// send them, so grabs, focus and shell bindings all apply.
#define _GNU_SOURCE // accept4

#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <weston.h>

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// libweston 10 exports these to its backends only (libweston/backend.h is not
// installed); they are what a backend calls for each event of a device.
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *ec, const char *seat_name);
int weston_seat_init_pointer(struct weston_seat *seat);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);
void notify_motion_absolute(struct weston_seat *seat, const struct timespec *time, double x, double y);
void notify_button(struct weston_seat *seat, const struct timespec *time, int32_t button,
		   enum wl_pointer_button_state state);
void notify_axis(struct weston_seat *seat, const struct timespec *time, struct weston_pointer_axis_event *event);
void notify_pointer_frame(struct weston_seat *seat);
void notify_key(struct weston_seat *seat, const struct timespec *time, uint32_t key,
		enum wl_keyboard_key_state state, enum weston_key_state_update update_state);

struct test_seat {
	struct weston_compositor *compositor;
	struct weston_seat seat;
	int listen_fd;
	struct wl_event_source *listen_source;
	struct wl_listener destroy_listener;
};

// One connection. Commands may arrive split or several in one read.
struct connection {
	struct test_seat *owner;
	int fd;
	struct wl_event_source *source;
	char buffer[1024];
	size_t used;
};

static void
reply(struct connection *c, const char *text)
{
	size_t length = strlen(text);
	while (length > 0) {
		ssize_t written = write(c->fd, text, length);
		if (written < 0 && errno == EINTR)
			continue;
		if (written <= 0)
			return; // the driver has gone; its hang-up closes us
		text += written;
		length -= (size_t)written;
	}
}

static int
parse_state(const char *word)
{
	if (strcmp(word, "press") == 0)
		return 1;
	if (strcmp(word, "release") == 0)
		return 0;
	return -1;
}

static void
list_views(struct connection *c)
{
	struct weston_view *view;
	char line[512];

	// The compositor's view list is in stacking order, topmost first, and
	// holds only what the last repaint showed.
	wl_list_for_each(view, &c->owner->compositor->view_list, link) {
		struct weston_surface *surface = view->surface;
		if (!weston_view_is_mapped(view) || !weston_surface_is_desktop_surface(surface))
			continue;
		const char *title = weston_desktop_surface_get_title(weston_surface_get_desktop_surface(surface));
		float x, y;
		weston_view_to_global_float(view, 0, 0, &x, &y);
		snprintf(line, sizeof line, "%d %d %d %d %s\n", (int)x, (int)y, surface->width, surface->height,
			 title ? title : "");
		reply(c, line);
	}
}

static void
run(struct connection *c, char *command)
{
	struct weston_seat *seat = &c->owner->seat;
	struct timespec now;
	char verb[16] = "";
	char word[16] = "";
	double x, y;
	unsigned code;

	weston_compositor_get_time(&now);
	if (sscanf(command, "%15s", verb) != 1) {
		reply(c, "error empty command\n");
		return;
	}
	if (strcmp(verb, "motion") == 0 && sscanf(command, "%*s %lf %lf", &x, &y) == 2) {
		notify_motion_absolute(seat, &now, x, y);
		notify_pointer_frame(seat);
	} else if (strcmp(verb, "button") == 0 && sscanf(command, "%*s %u %15s", &code, word) == 2 &&
		   parse_state(word) >= 0) {
		notify_button(seat, &now, (int32_t)code,
			      parse_state(word) ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
		notify_pointer_frame(seat);
	} else if (strcmp(verb, "axis") == 0 && sscanf(command, "%*s %lf", &x) == 1) {
		struct weston_pointer_axis_event event = {
			.axis = WL_POINTER_AXIS_VERTICAL_SCROLL,
			.value = x,
		};
		notify_axis(seat, &now, &event);
		notify_pointer_frame(seat);
	} else if (strcmp(verb, "key") == 0 && sscanf(command, "%*s %u %15s", &code, word) == 2 &&
		   parse_state(word) >= 0) {
		notify_key(seat, &now, code,
			   parse_state(word) ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED,
			   STATE_UPDATE_AUTOMATIC);
	} else if (strcmp(verb, "views") == 0) {
		list_views(c);
	} else {
		reply(c, "error unknown command\n");
		return;
	}
	reply(c, "ok\n");
}

static void
close_connection(struct connection *c)
{
	wl_event_source_remove(c->source);
	close(c->fd);
	free(c);
}

static int
on_readable(int fd, uint32_t mask, void *data)
{
	struct connection *c = data;
	ssize_t got = read(fd, c->buffer + c->used, sizeof c->buffer - 1 - c->used);

	if (got <= 0 || (mask & (WL_EVENT_HANGUP | WL_EVENT_ERROR))) {
		if (got < 0 && errno == EINTR)
			return 0;
		close_connection(c);
		return 0;
	}
	c->used += (size_t)got;
	c->buffer[c->used] = '\0';
	char *start = c->buffer;
	char *end;
	while ((end = strchr(start, '\n')) != NULL) {
		*end = '\0';
		run(c, start);
		start = end + 1;
	}
	c->used -= (size_t)(start - c->buffer);
	memmove(c->buffer, start, c->used);
	if (c->used == sizeof c->buffer - 1) {
		reply(c, "error line too long\n");
		c->used = 0;
	}
	return 0;
}

static int
on_connect(int fd, uint32_t mask, void *data)
{
	struct test_seat *owner = data;
	(void)mask;
	int client = accept4(fd, NULL, NULL, SOCK_CLOEXEC);
	if (client < 0)
		return 0;
	struct connection *c = zalloc(sizeof *c);
	if (!c) {
		close(client);
		return 0;
	}
	c->owner = owner;
	c->fd = client;
	c->source = wl_event_loop_add_fd(wl_display_get_event_loop(owner->compositor->wl_display), client,
					 WL_EVENT_READABLE, on_readable, c);
	if (!c->source) {
		close(client);
		free(c);
	}
	return 0;
}

static void
on_compositor_destroy(struct wl_listener *listener, void *data)
{
	struct test_seat *owner = wl_container_of(listener, owner, destroy_listener);
	(void)data;
	wl_event_source_remove(owner->listen_source);
	close(owner->listen_fd);
	// The seat goes with the compositor's seat list; the socket file with
	// the runtime folder the test made for it.
}

WL_EXPORT int
wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
	(void)argc;
	(void)argv;
	const char *path = getenv("LABELPACK_TEST_SEAT");
	struct sockaddr_un address = { .sun_family = AF_UNIX };

	if (!path || strlen(path) >= sizeof address.sun_path) {
		weston_log("test seat: LABELPACK_TEST_SEAT names no usable socket path\n");
		return -1;
	}
	strcpy(address.sun_path, path);

	struct test_seat *owner = zalloc(sizeof *owner);
	if (!owner)
		return -1;
	owner->compositor = compositor;
	owner->listen_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
	if (owner->listen_fd < 0 || bind(owner->listen_fd, (struct sockaddr *)&address, sizeof address) < 0 ||
	    listen(owner->listen_fd, 4) < 0) {
		weston_log("test seat: cannot listen on %s: %s\n", path, strerror(errno));
		if (owner->listen_fd >= 0)
			close(owner->listen_fd);
		free(owner);
		return -1;
	}
	owner->listen_source = wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display),
						    owner->listen_fd, WL_EVENT_READABLE, on_connect, owner);

	weston_seat_init(&owner->seat, compositor, "labelpack-test");
	// NULL: the compositor's own keymap (weston.ini's, or US by default).
	if (weston_seat_init_pointer(&owner->seat) < 0 || weston_seat_init_keyboard(&owner->seat, NULL) < 0) {
		weston_log("test seat: cannot give the seat a pointer and a keyboard\n");
		return -1;
	}
	owner->destroy_listener.notify = on_compositor_destroy;
	wl_signal_add(&compositor->destroy_signal, &owner->destroy_listener);
	weston_log("test seat: listening on %s\n", path);
	return 0;
}
